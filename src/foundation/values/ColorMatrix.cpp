/*
 * Folds saturation, brightness and contrast into weights and an offset once, so that applying them
 * is a plain weighted sum.
 */
#include "foundation/values/ColorMatrix.h"

namespace Quorvane::Utilities {

ColorMatrix::ColorMatrix(float saturation, float brightness, float contrast)
{
    const auto gray = [](float value) { return Color(value, value, value, 0); };
    const auto weight = [&](Color channel, float luminance) {
        // The three luminances add up to 1, so saturation leaves a grey unchanged.
        return (gray((1 - saturation) * luminance) + channel * saturation) * contrast;
    };
    _weights = {weight({1, 0, 0, 0}, LUM_R), weight({0, 1, 0, 0}, LUM_G), weight({0, 0, 1, 0}, LUM_B), Color::Black()};
    // Keeps mid grey in place under contrast: 2 gives the offset -0.5, and 0.5 * 2 - 0.5 is 0.5
    // again.
    _offset = gray((1 - contrast) / 2 + brightness);
}

Color operator*(Color color, const ColorMatrix& matrix)
{
    const auto& [red, green, blue, alpha] = matrix._weights;
    return red * color.r + green * color.g + blue * color.b + alpha * color.a + matrix._offset;
}

}
