#include "host/values/Format.h"

#include "host/core/Exception.h"

#include <cmath>

namespace Quorvane {
namespace {

QString General(double value, int digits)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return QString::number(value == 0 ? 0 : value, 'G', digits);
}

}

QString FloatToText(float value)
{
    return General(value, 7);
}

QString FloatToText(double value)
{
    return General(value, 15);
}

QString FormatTexts(QStringView pattern, std::initializer_list<QString> values)
{
    QString result;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar letter = pattern[at];
        if (letter != u'{' && letter != u'}') {
            result += letter;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == letter) {
            result += pattern[++at];
        } else {
            const qsizetype end = pattern.indexOf(u'}', at);
            bool isNumber = false;
            const uint index = end > at ? pattern.sliced(at + 1, end - at - 1).toUInt(&isNumber) : 0;
            if (!isNumber || index >= values.size())
                throw FormatException("Malformed format text: " + pattern.toString());
            result += values.begin()[index];
            at = end;
        }
    }
    return result;
}

}
