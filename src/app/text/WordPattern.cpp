/*
 * The alternatives are joined into one expression with a look-around on both sides, and each match
 * is handed to the replacer with the name of its group. An empty list becomes (*F), which never
 * matches, so the text comes back unchanged.
 */
#include "app/text/WordPattern.h"

namespace Quorvane::Veltaro {
namespace {

QString MatchedGroup(const QRegularExpressionMatch& match)
{
    // The list has an empty name for each unnamed group, the whole match included.
    for (const QString& name : match.regularExpression().namedCaptureGroups()) {
        if (!name.isEmpty() && match.hasCaptured(name))
            return name;
    }
    return {};
}

}

// The neighbours are looked at, not taken, so that one can stand between two codes: "%name% %study%".
WordPattern::WordPattern(const QStringList& alternatives)
    : _regex(R"((?<=^|[\s>("'])()" + (alternatives.isEmpty() ? "(*F)" : alternatives.join(u'|'))
            + R"re()(?=$|[\s<)"'.,:;]))re",
        QRegularExpression::UseUnicodePropertiesOption)
{
}

QString WordPattern::Replace(const QString& text, const Replacer& replacer) const
{
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : _regex.globalMatch(text)) {
        if (const auto replacement = replacer(MatchedGroup(match), match.captured())) {
            // After a refused match `copied` stays put, so that match is carried over with the
            // next stretch of text.
            result += text.sliced(copied, match.capturedStart() - copied) + *replacement;
            copied = match.capturedEnd();
        }
    }
    return result + text.sliced(copied);
}

}
