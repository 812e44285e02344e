/*
 * Placeholders are filled in a single pass, and emoji codes are replaced afterwards in the result.
 * A value that itself contains a placeholder is therefore not filled again, while an emoji code
 * inside a value can still become a sprite.
 */
#include "app/text/TextPlaceholders.h"

#include "app/settings/Settings.h"
#include "app/text/Emojis.h"
#include "host/core/HostLog.h"
#include "host/text/RichTextTags.h"

namespace Quorvane::Veltaro::TextPlaceholders {
namespace {

QString Fill(const QString& text, const Pairs& additional)
{
    QStringList alternatives{"(?<name>%name%)", "(?<study>%study%)"};
    std::map<QString, QString> values;
    for (const auto& [placeholder, value] : additional) {
        // An empty alternative would match between neighbours without any placeholder being there.
        if (placeholder.isEmpty())
            continue;
        // A placeholder such as "%count%" is no legal group name, so groups are numbered: group0,
        // group1. The built-in alternatives come first, so a passed "%name%" does not override
        // them.
        const QString group = Format("group{0}", values.size());
        alternatives += Format("(?<{0}>{1})", group, QRegularExpression::escape(placeholder));
        values[group] = value;
    }

    return WordPattern(alternatives).Replace(text, [&values](const QString& group, const QString&) {
        if (values.contains(group))
            return values[group];
        // The first popups can come before the settings.
        if (!Settings::Initialized())
            return QString();
        // Only the nickname is escaped; the study name and the passed values go in as they are,
        // tags included.
        return group == "name" ? RichTextTags::Escape(Settings::NonPersistent().Nickname())
                               : Settings::User().StudyName();
    });
}

}

QString Solve(const std::optional<QString>& originalText, const Pairs& additionalPlaceholders)
{
    if (!originalText) {
        HostLog::Error("TextPlaceholders: No text passed to solve.");
        return {};
    }
    // Most texts have no placeholder, and need no pattern to be compiled for them.
    const bool mayHaveAny = originalText->contains(u'%') || !additionalPlaceholders.empty();
    return Emojis::InsertEmojis(mayHaveAny ? Fill(*originalText, additionalPlaceholders) : *originalText);
}

}
