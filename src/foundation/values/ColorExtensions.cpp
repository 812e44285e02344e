/*
 * Converts colours between float channels, bytes and hex text, and derives grey, brighter or
 * matrix-adjusted ones. The byte and hex forms all go through ToByte, so its rounding decides what
 * they give.
 */
#include "foundation/values/ColorExtensions.h"

namespace Quorvane::Utilities {
namespace {

std::uint8_t ToByte(float channel)
{
    // Rounding instead of truncating gives back the byte that ColorFromBytes started from. A
    // channel of 1.2 becomes 306, of which 306 - 256 = 50 is kept.
    return static_cast<std::uint8_t>(Mathf::RoundToInt(channel * 255.0f));
}

}

std::array<std::uint8_t, 3> ToRgbBytes(Color color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b)};
}

std::array<std::uint8_t, 4> ToRgbaBytes(Color color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

QString ToRgbHexString(Color color)
{
    // Alpha has the last two digits, so the first six are the colour alone.
    return ToRgbaHexString(color).first(6);
}

QString ToRgbaHexString(Color color)
{
    const auto [r, g, b, a] = ToRgbaBytes(color);
    return QString::asprintf("%02X%02X%02X%02X", r, g, b, a);
}

Color ColorFromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

float CalculateGrayValue(Color color)
{
    return ColorMatrix::LUM_R * color.r + ColorMatrix::LUM_G * color.g + ColorMatrix::LUM_B * color.b;
}

Color ToGray(Color color)
{
    const float gray = CalculateGrayValue(color);
    return {gray, gray, gray, color.a};
}

Color ChangeBrightness(Color color, float brightness)
{
    // The product scales alpha as well, so the original alpha is put back.
    return (color * brightness).WithAlpha(color.a);
}

Color ApplyMatrix(Color color, const ColorMatrix& matrix)
{
    return color * matrix;
}

}
