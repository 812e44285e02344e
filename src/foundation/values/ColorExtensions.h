/*
 * Declares the colour conversions, and a comparer whose equality and hash both rest on one hex
 * key.
 */
#pragma once

#include "foundation/values/ColorMatrix.h"

#include <cstdint>

namespace Quorvane::Utilities {

/// Channels are not clamped: one outside 0 to 1 keeps its low eight bits.
std::array<std::uint8_t, 3> ToRgbBytes(Color color);
std::array<std::uint8_t, 4> ToRgbaBytes(Color color);
/// Upper case, without "#".
QString ToRgbHexString(Color color);
QString ToRgbaHexString(Color color);
// Without the last argument the colour is opaque, as 255 / 255 is 1.
Color ColorFromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);

float CalculateGrayValue(Color color);
Color ToGray(Color color);
Color ChangeBrightness(Color color, float brightness);
Color ApplyMatrix(Color color, const ColorMatrix& matrix);

/// Compares colours by their bytes.
class ColorEqualityComparer {
public:
    explicit ColorEqualityComparer(bool includeAlphaCompare)
        : _includeAlpha(includeAlphaCompare)
    {
    }

    bool Equals(Color a, Color b) const { return Key(a) == Key(b); }
    // Hashes the key that Equals compares, so equal colours have equal hashes.
    size_t GetHashCode(Color color) const { return qHash(Key(color)); }

private:
    // Colours that round to the same bytes count as equal: a channel of 0.2 and one of 0.201 both
    // become 51.
    QString Key(Color color) const { return _includeAlpha ? ToRgbaHexString(color) : ToRgbHexString(color); }

    bool _includeAlpha;
};

}
