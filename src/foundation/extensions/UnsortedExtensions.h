/*
 * Small generic helpers: a range check, three-way comparisons of pairs by key or by value, and the
 * class name of an object.
 */
#pragma once

#include "foundation/Namespace.h"
#include "host/core/Exception.h"
#include "host/core/TypeName.h"

namespace Quorvane::Utilities {

template <class T>
bool IsInRange(const T& value, const T& min, const T& max, bool includeMax = false)
{
    // Equal bounds raise too, even with includeMax. Between 0 and 10, the value 10 counts just
    // when includeMax is set.
    if (!(min < max))
        throw Exception("min must be smaller than max.");
    return min <= value && (includeMax ? value <= max : value < max);
}

/// Negative, 0 or positive.
template <class TKey, class TValue>
int CompareKeys(const std::pair<TKey, TValue>& a, const std::pair<TKey, TValue>& b)
{
    // Keys 3 and 5 give 0 - 1 = -1. This needs only operator<, and cannot overflow as subtracting
    // the keys could.
    return (b.first < a.first) - (a.first < b.first);
}

template <class TKey, class TValue>
int CompareValues(const std::pair<TKey, TValue>& a, const std::pair<TKey, TValue>& b)
{
    return (b.second < a.second) - (a.second < b.second);
}

/// Of the run-time class, without namespaces and template arguments.
QString GetClassName(const auto& object)
{
    return ShortTypeName(typeid(object));
}

}
