#include "app/text/WordPattern.h"

namespace Quorvane::Veltaro {
namespace {

QString MatchedGroup(const QRegularExpressionMatch& match)
{
    for (const QString& name : match.regularExpression().namedCaptureGroups()) {
        if (!name.isEmpty() && !name.startsWith(u'_') && match.hasCaptured(name))
            return name;
    }
    return {};
}

}

WordPattern::WordPattern(const QStringList& alternatives)
    : _regex(R"((?<_prefix>^|[\s>("'])()" + (alternatives.isEmpty() ? "(*F)" : alternatives.join(u'|'))
            + R"re()(?<_suffix>$|[\s<)"'.,:;]))re",
        QRegularExpression::UseUnicodePropertiesOption)
{
}

QString WordPattern::Replace(const QString& text, const Replacer& replacer) const
{
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : _regex.globalMatch(text)) {
        if (const auto replacement = replacer(MatchedGroup(match), match.captured())) {
            result += text.sliced(copied, match.capturedEnd("_prefix") - copied) + *replacement;
            copied = match.capturedStart("_suffix");
        }
    }
    return result + text.sliced(copied);
}

}
