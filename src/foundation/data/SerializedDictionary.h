/*
 * Keeps the entries in a list in the order they were added, beside a sorted map from each key to
 * its index in that list. Lookups go through the map, while iteration and the stored lists read
 * the entries directly. Add, Set and Remove have to keep the two in step: each key is in both
 * once, and its place is the index of its entry.
 */
#pragma once

#include "foundation/Namespace.h"
#include "host/core/Exception.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <span>
#include <vector>

namespace Quorvane::Utilities {

/// A map that is stored as two parallel lists, and keeps the order in which its keys were added.
template <class TKey, class TValue>
class SerializedDictionary {
public:
    using Entry = std::pair<TKey, TValue>;

    SerializedDictionary() = default;

    /// From the stored lists. Of two equal keys the later one gives the value.
    SerializedDictionary(const std::vector<TKey>& keys, const std::vector<TValue>& values)
    {
        // Surplus values are ignored; only missing ones are refused.
        if (values.size() < keys.size())
            throw ArgumentOutOfRangeException("The dictionary has fewer values than keys.");
        // A repeated key keeps its first place: keys a, b, a with values 1, 2, 3 give a = 3, then
        // b = 2.
        for (size_t index = 0; index < keys.size(); ++index)
            Set(keys[index], values[index]);
    }

    /// The lists to store.
    std::vector<TKey> Keys() const { return Collect<TKey>(std::views::keys(_entries)); }
    std::vector<TValue> Values() const { return Collect<TValue>(std::views::values(_entries)); }

    int Count() const { return static_cast<int>(_entries.size()); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool ContainsKey(const TKey& key) const { return _places.contains(key); }
    // The key is checked first because the index operator throws for a missing one.
    bool Contains(const Entry& entry) const { return ContainsKey(entry.first) && (*this)[entry.first] == entry.second; }

    /// Null for a missing key.
    const TValue* TryGetValue(const TKey& key) const
    {
        const auto found = _places.find(key);
        // Points into the entry list, so adding or removing entries can leave the pointer
        // dangling.
        return found == _places.end() ? nullptr : &_entries[found->second].second;
    }

    const TValue& operator[](const TKey& key) const
    {
        const TValue* value = TryGetValue(key);
        if (!value)
            throw KeyNotFoundException("The key is not in the dictionary.");
        return *value;
    }

    void Add(const TKey& key, TValue value)
    {
        // The size before the append is the index the new entry will get. A duplicate key throws
        // here, before either container has changed.
        if (!_places.emplace(key, _entries.size()).second)
            throw ArgumentException("The key is already in the dictionary.");
        _entries.emplace_back(key, std::move(value));
    }

    void Set(const TKey& key, TValue value)
    {
        if (const auto found = _places.find(key); found != _places.end())
            _entries[found->second].second = std::move(value);
        else
            Add(key, std::move(value));
    }

    bool Remove(const TKey& key)
    {
        // The extracted node still holds the old place, which the steps below need after the map
        // has lost the key.
        const auto removed = _places.extract(key);
        if (!removed)
            return false;
        _entries.erase(_entries.begin() + removed.mapped());
        // Entries behind the gap have moved up by one. The comparison counts as 1 or 0: with
        // places 0 to 3 and 1 removed, 2 and 3 become 1 and 2, and 0 stays. This makes removal
        // linear in the number of entries.
        for (auto& [other, place] : _places)
            place -= place > removed.mapped();
        return true;
    }

    // Removes the key only if its value is equal too.
    bool Remove(const Entry& entry) { return Contains(entry) && Remove(entry.first); }
    void Clear() { *this = {}; }
    bool IsReadOnly() const { return false; }

    /// Writes nothing unless all entries fit.
    void CopyTo(std::span<Entry> array, size_t start) const
    {
        // The start is compared first, since the unsigned subtraction would wrap for a start past
        // the end.
        if (start > array.size() || array.size() - start < _entries.size())
            throw ArgumentOutOfRangeException("The array has no room for the dictionary's entries.");
        std::ranges::copy(_entries, array.subspan(start).begin());
    }

private:
    template <class T>
    static std::vector<T> Collect(auto range)
    {
        return std::vector<T>(range.begin(), range.end());
    }

    std::vector<Entry> _entries;
    // Being a sorted map, it needs keys that can be ordered with <.
    std::map<TKey, size_t> _places;
};

}
