/*
 * Small helpers compare times of day, word a remaining time and cut text at a separator.
 */
#include "app/text/Extensions.h"

#include "app/localization/Loca.h"
#include "host/values/Format.h"

namespace Quorvane::Veltaro::Extensions {
namespace {

/// One takes the singular; none, as many, the plural: "3 days, 0 hours".
QString Counted(int count, const QString& one, const QString& many)
{
    return Format("{0} {1}", count, Loca::Get(count == 1 ? one : many));
}

}

bool IsBetween(TimeSpan time, TimeSpan start, TimeSpan end)
{
    // From 22:00 to 6:00, 23:00 passes by the first half and 3:00 by the second. With equal ends,
    // every time but that one passes.
    return start < end ? start < time && time < end : start < time || time < end;
}

QString ToSimpleLocalizedString(TimeSpan span)
{
    // A countdown's last frame may overshoot.
    if (span < TimeSpan(2, 0, 0))
        return std::max(span, TimeSpan()).ToString(u"hh':'mm':'ss");
    // Hours() is the part beyond whole days, so 26 hours give "1 day, 2 hours"; minutes are
    // dropped.
    const QString hours = Counted(span.Hours(), "hour", "hours");
    return span.Days() == 0 ? hours : Counted(span.Days(), "day", "days") + ", " + hours;
}

QString Shorten(const QString& text, int targetLength, QChar separator)
{
    if (text.size() <= targetLength)
        return text;
    // A separator right at the target length still fits: "ab cd ef" cut to 5 gives "ab cd". Cut to
    // 1, it gives "ab", longer than asked.
    const qsizetype from = std::max(targetLength, 0);
    const qsizetype before = text.lastIndexOf(separator, from);
    const qsizetype cut = before > 0 ? before : text.indexOf(separator, from);
    return cut < 0 ? text : text.first(cut);
}

}
