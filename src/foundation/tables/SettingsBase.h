#pragma once

#include "foundation/tables/DynamicTableData.h"

#include <map>

namespace Quorvane::Utilities {

/// A file of "key=value" lines with a cache of typed values. Every write that changes the file broadcasts
/// UtilitiesEvents::SettingsChanged. A key is meant for one type; reading it as another raises an error.
class SettingsBase : public DynamicTableData {
public:
    static constexpr auto KEY = "key";
    static constexpr auto VALUE = "value";

    SettingsBase(const QString& fileName, FileLocation location);

    template <class T>
    T Get(const QString& id, const T& defaultValue)
    {
        if (const T* cached = Cached<T>(id))
            return *cached;
        const T value = DynamicTableData::Get(VALUE, id, defaultValue);
        // A listener that heard of the written default may have set another value meanwhile.
        _cache.try_emplace(id, value);
        return *Cached<T>(id);
    }

    /// Tells whether the file was changed.
    template <class T>
    requires(!std::is_array_v<T>) bool Set(const QString& id, const T& value)
    {
        return Write(id, ToText(value), value);
    }

protected:
    template <class T>
    const T* Cached(const QString& id) const
    {
        return std::any_cast<T>(FindCached(id, typeid(T)));
    }
    void Cache(const QString& id, std::any value) { _cache[id] = std::move(value); }

    /// Saves `text`, caches `value` once that has succeeded, and only then tells the listeners.
    bool Write(const QString& id, const QString& text, std::any value);
    /// Leaves just these keys, each with that text, in the file and the cache.
    void ReplaceAll(const QStringList& ids, const QString& text);

    void DataChanged(const QString& columnId, const QString& rowId, const QString& text) override;

private:
    const std::any* FindCached(const QString& id, const std::type_info& type) const;

    std::map<QString, std::any> _cache;
};

}
