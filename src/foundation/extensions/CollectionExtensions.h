#pragma once

#include "foundation/Namespace.h"
#include "host/core/Exception.h"
#include "host/values/Format.h"

#include <QStringList>

#include <functional>
#include <ranges>
#include <unordered_set>
#include <vector>

namespace Quorvane::Utilities {

/// Draws from [min, max): Random::IntRange, or a lambda over a Randomizer where the result must repeat.
using RandomizeFunction = std::function<int(int min, int max)>;

namespace CollectionExtensions {

template <class Range>
using Item = std::ranges::range_value_t<Range>;
/// Spelled out so that the range alone decides the item type.
template <class Range, class Result>
using ItemFunction = std::function<Result(const Item<Range>&)>;

/// Without `toText`, each item gives its own text form.
template <class Range, class ToTextFunction = std::nullptr_t>
QString ToString(const Range& items, ToTextFunction toText = nullptr, const QString& separator = ", ",
    const QString& prefix = {}, const QString& suffix = {})
{
    QStringList texts;
    for (const auto& item : items) {
        if constexpr (std::is_null_pointer_v<ToTextFunction>)
            texts += ToText(item);
        else
            texts += std::invoke(toText, item);
    }
    return prefix + texts.join(separator) + suffix;
}

template <class Range>
std::unordered_set<Item<Range>> ToHashSet(const Range& items)
{
    return std::unordered_set<Item<Range>>(items.begin(), items.end());
}

template <class Range>
std::vector<Item<Range>> Concat(const Range& items, const auto&... more)
{
    std::vector<Item<Range>> all(items.begin(), items.end());
    (all.push_back(more), ...);
    return all;
}

template <class Range>
std::vector<Item<Range>> ConcatBefore(const Range& items, const auto&... more)
{
    std::vector<Item<Range>> all{more...};
    all.insert(all.end(), items.begin(), items.end());
    return all;
}

template <class Range>
void ForEach(const Range& items, const ItemFunction<Range, void>& action)
{
    if (!action)
        throw ArgumentNullException("ForEach needs an action.");
    for (const auto& item : items)
        action(item);
}

/// -1 when no item matches.
template <class Range>
int FirstIndexWhere(const Range& items, const ItemFunction<Range, bool>& predicate)
{
    const auto found = predicate ? std::ranges::find_if(items, predicate) : items.end();
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

/// One draw from [0, count). Raises when `randomize` leaves those bounds.
int DrawIndex(std::size_t count, const RandomizeFunction& randomize);

/// Draws without replacement, with the bounds n, n - 1, … 1. A resumed exercise depends on exactly these draws.
template <class List>
void RandomizeOrder(List& list, const RandomizeFunction& randomize)
{
    for (auto next = list.begin(); next != list.end(); ++next) {
        const auto drawn = next + DrawIndex(list.end() - next, randomize);
        std::rotate(next, drawn, drawn + 1);
    }
}

template <class List>
Item<List> PickRandom(const List& list, const RandomizeFunction& randomize)
{
    return list[DrawIndex(list.size(), randomize)];
}

}

using CollectionExtensions::FirstIndexWhere;
using CollectionExtensions::PickRandom;
using CollectionExtensions::RandomizeOrder;

}
