/*
 * Plain float values for points, directions and rectangles, copied freely and owning nothing. The
 * arithmetic works component by component and returns new values; lengths, distances and the
 * corners of a Rect are built from it. Comparison is exact, without a tolerance, so results that
 * differ by a rounding error are unequal.
 */
#pragma once

#include <QPointF>
#include <QString>

#include <cmath>

namespace Quorvane {

/// Converts to and from QPointF as it stands, so that it can back a template's property. Nothing is flipped.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y)
        : x(x)
        , y(y)
    {
    }
    // Narrows to float, so a QPointF may lose digits on its way through a Vector2. The opposite
    // conversion loses none.
    constexpr Vector2(const QPointF& point)
        : Vector2(static_cast<float>(point.x()), static_cast<float>(point.y()))
    {
    }
    constexpr operator QPointF() const { return {x, y}; }

    float& operator[](int axis);
    // Indexes a copy to share the range check of the other overload without casting const away. It
    // returns a value because the copy is gone afterwards.
    float operator[](int axis) const { return Vector2(*this).operator[](axis); }

    // Spares the square root where lengths are only compared, as the squares keep the same order.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a vector too short to have a direction.
    Vector2 Normalized() const { return Magnitude() > 1e-5f ? *this / Magnitude() : Vector2(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    QString ToString() const;

    constexpr bool operator==(const Vector2&) const = default;
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator*(Vector2 other) const { return {x * other.x, y * other.y}; }
    // A zero component in the divisor raises nothing: it gives an infinity, or NaN for 0 / 0.
    constexpr Vector2 operator/(Vector2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    // `other` is a copy, so adding a vector to itself works.
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
};

// Has no constructors, so braces fill the members in order and the rest stay 0: {1, 2} has z = 0.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    float& operator[](int axis);
    float operator[](int axis) const { return Vector3(*this).operator[](axis); }
    QString ToString() const;

    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
};

// The operators treat w like the other three components; nothing divides by it or keeps it at 1.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    float& operator[](int axis);
    float operator[](int axis) const { return Vector4(*this).operator[](axis); }
    QString ToString() const;

    constexpr bool operator==(const Vector4&) const = default;
    constexpr Vector4 operator+(Vector4 other) const { return {x + other.x, y + other.y, z + other.z, w + other.w}; }
    constexpr Vector4 operator-(Vector4 other) const { return {x - other.x, y - other.y, z - other.z, w - other.w}; }
    constexpr Vector4 operator*(float factor) const { return {x * factor, y * factor, z * factor, w * factor}; }
};

// Kept as a corner and an extent, so a change of position moves the whole rectangle and leaves its
// size alone.
struct Rect {
    Vector2 position;
    Vector2 size;

    // Corners (10, 20) and (30, 50) give the size (20, 30). The corners are not sorted: swapped
    // ones give a negative size, and such a rectangle contains no point.
    static constexpr Rect FromCorners(Vector2 min, Vector2 max) { return {min, max - min}; }
    constexpr Vector2 Min() const { return position; }
    constexpr Vector2 Max() const { return position + size; }
    constexpr Vector2 Center() const { return position + size / 2; }
    // The lower edges belong to the rectangle and the upper ones do not, so neighbours that share
    // an edge never both claim a point on it. With x = 10 and width 20, 10 is inside and 30 is
    // outside. A width or height of 0 contains nothing.
    constexpr bool Contains(Vector2 point) const
    {
        return point.x >= position.x && point.x < Max().x && point.y >= position.y && point.y < Max().y;
    }
    QString ToString() const;

    constexpr bool operator==(const Rect&) const = default;
};

}
