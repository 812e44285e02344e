/*
 * Walks a pattern once and asks the caller's Field for the text of each run of equal letters, so
 * that the caller alone decides what letters mean. The other functions make and read the digits of
 * such fields.
 */
#include "host/values/TimePattern.h"

namespace Quorvane::TimePattern {

QString Expand(QStringView pattern, const Field& field)
{
    QString text;
    bool isQuoted = false;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar letter = pattern[at];
        if (letter == u'\'') {
            // The quotes themselves are dropped, and one left open quotes the rest.
            isQuoted = !isQuoted;
        } else if (letter == u'\\' && at + 1 < pattern.size()) {
            text += pattern[++at];
        } else if (isQuoted) {
            text += letter;
        } else {
            int count = 1;
            // Stops on the run's last letter, as the outer loop steps past it: "hh:mm" asks for h
            // with 2, then the colon with 1.
            for (; at + 1 < pattern.size() && pattern[at + 1] == letter; ++at)
                ++count;
            text += field(letter.unicode(), count).value_or(QString(count, letter));
        }
    }
    return text;
}

QString Padded(qint64 number, int width)
{
    return QString::number(number).rightJustified(width, u'0');
}

qint64 FractionTicks(const QString& digits)
{
    // "5" becomes "5000000", half a second; no digits give 0.
    return digits.leftJustified(7, u'0', true).toLongLong();
}

}
