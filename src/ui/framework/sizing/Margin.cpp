/*
 * Converts four whole-pixel sides between the constructor order left, right, top, bottom and the
 * vector order left, top, right, bottom.
 */
#include "ui/framework/sizing/Margin.h"

#include "host/values/Format.h"

namespace Quorvane::SveldUi {

Margin::Margin(int left, int right, int top, int bottom)
    : Left(left)
    , Right(right)
    , Top(top)
    , Bottom(bottom)
{
}

// The casts drop the fraction, so 2.9 becomes 2 and -2.9 becomes -2.
Margin::Margin(Vector4 sides)
    : Margin(static_cast<int>(sides.x), static_cast<int>(sides.z), static_cast<int>(sides.y), static_cast<int>(sides.w))
{
}

Margin::Margin(const RectOffset& offset)
    : Margin(offset.left, offset.right, offset.top, offset.bottom)
{
}

Vector4 Margin::ToVector4() const
{
    return {static_cast<float>(Left), static_cast<float>(Top), static_cast<float>(Right), static_cast<float>(Bottom)};
}

QString Margin::ToString() const
{
    return Format("(left: {0}, right: {1}, top: {2}, bottom: {3})", Left, Right, Top, Bottom);
}

}
