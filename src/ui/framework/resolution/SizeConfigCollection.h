#pragma once

#include "ui/framework/Namespace.h"

#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

namespace Quorvane::SveldUi {

/// Base of the entries of a SizeConfigCollection. Any type with such a field serves as well.
struct IScreenConfigConnection {
    /// The screen configuration that the entry was authored for.
    QString ScreenConfigName;
};

namespace ScreenConfigs {
/// The place in the monitor's list, or -1.
int IndexOf(const QString& name);
/// Which of these entries, given in the monitor's order, is for the present screen.
std::optional<size_t> ChooseCurrent(const std::vector<QString>& names);
}

/// One entry per screen configuration, of which the present screen picks one.
template <class T>
class SizeConfigCollection {
public:
    std::vector<T>& Items()
    {
        _sorted = false;
        return _items;
    }
    const std::vector<T>& Items() const { return _items; }

    T& GetCurrentItem(T& fallback)
    {
        T* item = FindCurrent();
        return item ? *item : fallback;
    }

    const T& GetCurrentItem(const T& fallback) const
    {
        const T* item = FindCurrent();
        return item ? *item : fallback;
    }

    std::optional<QString> GetCurrentConfigName() const
    {
        const T* item = FindCurrent();
        return item ? std::optional(item->ScreenConfigName) : std::nullopt;
    }

    void Sort() const
    {
        std::ranges::stable_sort(
            _items, {}, [](const T& item) { return ScreenConfigs::IndexOf(item.ScreenConfigName); });
        _sorted = true;
    }

private:
    T* FindCurrent() const
    {
        if (_items.empty())
            return nullptr;
        if (!_sorted)
            Sort();
        std::vector<QString> names;
        for (const T& item : _items)
            names.push_back(item.ScreenConfigName);
        const auto index = ScreenConfigs::ChooseCurrent(names);
        return index ? &_items[*index] : nullptr;
    }

    mutable std::vector<T> _items;
    mutable bool _sorted = false;
};

}
