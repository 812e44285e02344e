/*
 * Looks up the value and label of a ratio in one constant table, with the enum value as the index.
 */
#include "ui/framework/layout/AspectRatio.h"

#include "host/core/Exception.h"
#include "host/values/Format.h"

namespace Quorvane::SveldUi {
namespace {

struct Row {
    const char* text;
    float value;
};

// The rows must keep the order of the AspectRatio enum: Landscape16To9 is 13, and Rows[13] is
// 16:9. The float literals matter, since 9 / 16 in integers would be 0.
constexpr Row Rows[] = {
    {"9:21 (27:64)", 27.0f / 64},
    {"9:16", 9.0f / 16},
    {"3:5", 3.0f / 5},
    {"10:16 (5:8)", 5.0f / 8},
    {"2:3", 2.0f / 3},
    {"3:4", 3.0f / 4},
    {"4:5", 4.0f / 5},
    {"1:1", 1},
    {"5:4", 5.0f / 4},
    {"4:3", 4.0f / 3},
    {"3:2", 3.0f / 2},
    {"16:10 (8:5)", 8.0f / 5},
    {"5:3", 5.0f / 3},
    {"16:9", 16.0f / 9},
    {"21:9 (64:27)", 64.0f / 27},
};

const Row& RowOf(AspectRatio ratio)
{
    // A negative value becomes a huge size_t, so the one upper bound check catches it too.
    const auto index = static_cast<size_t>(ratio);
    if (index >= std::size(Rows))
        throw ArgumentException(Format("{0} is no standard aspect ratio.", ratio));
    return Rows[index];
}

}

float GetRatioValue(AspectRatio ratio)
{
    return RowOf(ratio).value;
}

QString ToShortString(AspectRatio ratio)
{
    return RowOf(ratio).text;
}

QString ToShortDetailedString(AspectRatio ratio)
{
    if (ratio == AspectRatio::_)
        return "↑ Portrait    ↓ Landscape";
    // Landscape16To9 gives "16:9", a tab and "= 1.78".
    return Format("{0}\t= {1}", ToShortString(ratio), QString::number(GetRatioValue(ratio), 'f', 2));
}

}
