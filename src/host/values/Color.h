/*
 * Holds a colour as four floats and does plain arithmetic on them, alpha included. Results may
 * leave 0 to 1; only the conversion to QColor clamps them.
 */
#pragma once

#include "host/values/Format.h"
#include "host/values/Mathf.h"

#include <QColor>

namespace Quorvane {

/// Channels are nominally 0 to 1, and not clamped. Converts to and from QColor to back a template's property.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    // A default colour is fully transparent, while one built from three channels is opaque.
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1)
        : r(r)
        , g(g)
        , b(b)
        , a(a)
    {
    }
    Color(const QColor& color)
        : Color(color.redF(), color.greenF(), color.blueF(), color.alphaF())
    {
    }
    // The clamping loses what lies outside the range: a red of 1.5 comes back from QColor as 1.
    operator QColor() const
    {
        return QColor::fromRgbF(Mathf::Clamp01(r), Mathf::Clamp01(g), Mathf::Clamp01(b), Mathf::Clamp01(a));
    }

    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Magenta() { return {1, 0, 1}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    QString ToString() const { return Format("RGBA({0}, {1}, {2}, {3})", r, g, b, a); }

    constexpr bool operator==(const Color&) const = default;
    // Alpha takes part as well: two opaque colours add up to an alpha of 2, and White() - Black()
    // has alpha 0. Mathf::Lerp relies on these operators.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

}
