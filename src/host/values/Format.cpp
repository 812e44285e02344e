/*
 * Copies a pattern piece by piece, turns doubled braces into single ones, and lets the argument
 * that a placeholder names write its own text.
 */
#include "host/values/Format.h"

#include "host/core/Exception.h"

namespace Quorvane {

QString FormatArguments(QStringView pattern, std::initializer_list<FormatArgument> values)
{
    QString result;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar letter = pattern[at];
        if (letter != u'{' && letter != u'}') {
            result += letter;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == letter) {
            result += pattern[++at];
        } else {
            // A lone closing brace finds itself and a lone opening one finds nothing; both leave
            // `inside` empty, which fails as an index.
            const qsizetype end = pattern.indexOf(u'}', at);
            const QStringView inside = end > at ? pattern.sliced(at + 1, end - at - 1) : QStringView();
            const qsizetype colon = inside.contains(u':') ? inside.indexOf(u':') : inside.size();
            const auto index = ParseInteger<size_t>(inside.first(colon));
            if (!index || *index >= values.size())
                throw FormatException("Malformed format text: " + pattern.toString());
            // "{1:0.00}" passes "0.00" to the second value. Without a colon, the position lies
            // past the end and the format is empty.
            result += values.begin()[*index](inside.mid(colon + 1));
            at = end;
        }
    }
    return result;
}

}
