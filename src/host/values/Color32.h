/*
 * Rounds a Color to bytes and turns bytes back into floats; a trip from bytes to Color and back
 * changes nothing.
 */
#pragma once

#include "host/values/Color.h"

namespace Quorvane {

/// A colour with one byte a channel.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static constexpr Color32 From(Color color)
    {
        // Clamps first, as the cast could not hold more. Adding a half rounds to nearest: 0.5
        // gives 128, and 2 gives 255.
        const auto byte = [](float channel) { return static_cast<uint8_t>(Mathf::Clamp01(channel) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    QString ToString() const { return Format("RGBA({0}, {1}, {2}, {3})", int(r), int(g), int(b), int(a)); }

    constexpr bool operator==(const Color32&) const = default;
};

}
