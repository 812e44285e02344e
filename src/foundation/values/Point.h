/*
 * Gives grid coordinates equality, an order, a hash and vector arithmetic.
 */
#pragma once

#include "foundation/Namespace.h"
#include "host/values/Format.h"

#include <compare>

namespace Quorvane::Utilities {

/// A point of an integer grid. Points are ordered row by row.
struct Point {
    int X = 0;
    int Y = 0;

    // Equal points give equal hashes, but so do mirrored ones: (1, 2) and (2, 1) both give 3.
    int GetHashCode() const { return X ^ Y; }
    QString ToString() const { return Format("Point ( {0}, {1} )", X, Y); }

    // Needed beside the hand-written ordering, from which the language derives no equality.
    constexpr bool operator==(const Point&) const = default;
    constexpr std::strong_ordering operator<=>(const Point& other) const
    {
        return Y != other.Y ? Y <=> other.Y : X <=> other.X;
    }
    constexpr Point operator+(Point other) const { return {X + other.X, Y + other.Y}; }
    constexpr Point operator-(Point other) const { return {X - other.X, Y - other.Y}; }
    friend constexpr Point operator*(int factor, Point point) { return {factor * point.X, factor * point.Y}; }
};

}
