#pragma once

#include "host/layout/RectOffset.h"
#include "host/values/Vector.h"
#include "ui/framework/Namespace.h"

namespace Quorvane::SveldUi {

/// Four sides in whole pixels.
struct Margin {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;

    Margin() = default;
    Margin(int left, int right, int top, int bottom);
    /// From (left, top, right, bottom), cut to whole numbers.
    explicit Margin(Vector4 sides);
    explicit Margin(const RectOffset& offset);

    float Horizontal() const { return static_cast<float>(Left + Right); }
    float Vertical() const { return static_cast<float>(Top + Bottom); }
    /// 0 is left, 1 right, 2 top, and any other index bottom.
    int& operator[](int side) { return side == 0 ? Left : side == 1 ? Right : side == 2 ? Top : Bottom; }
    int operator[](int side) const { return Margin(*this).operator[](side); }

    void CopyValuesTo(RectOffset& offset) const { offset = ToRectOffset(); }
    RectOffset ToRectOffset() const { return {Left, Right, Top, Bottom}; }
    /// (left, top, right, bottom)
    Vector4 ToVector4() const;
    QString ToString() const;

    bool operator==(const Margin&) const = default;
};

}
