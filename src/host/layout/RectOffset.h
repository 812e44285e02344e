#pragma once

namespace Quorvane {

/// Whole pixels kept free inside the four sides of a rectangle.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    /// Left for axis 0, top for axis 1.
    float Leading(int axis) const { return static_cast<float>(axis == 0 ? left : top); }
    float Total(int axis) const { return static_cast<float>(axis == 0 ? left + right : top + bottom); }

    bool operator==(const RectOffset&) const = default;
};

}
