#pragma once

#include "foundation/Namespace.h"
#include "host/values/Color.h"

#include <array>

namespace Quorvane::Utilities {

/// Changes the saturation, brightness and contrast of a colour. (1, 0, 1) changes nothing.
class ColorMatrix {
public:
    static constexpr float LUM_R = 0.3086f;
    static constexpr float LUM_G = 0.6094f;
    static constexpr float LUM_B = 0.0820f;

    ColorMatrix(float saturation, float brightness, float contrast);

    friend Color operator*(Color color, const ColorMatrix& matrix);

private:
    /// What a full red, green, blue and alpha each add to the result.
    std::array<Color, 4> _weights;
    Color _offset;
};

}
