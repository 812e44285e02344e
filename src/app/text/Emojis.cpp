/*
 * Emoji are mapped to sprite names by a JSON asset, and the same mapping yields one regular
 * expression that finds their codes in text. The group that matched carries the emoji's name,
 * which is parsed back into the enum and turned into a sprite tag. The expression is built on
 * first use and then kept, so Load has to run before the first InsertEmojis.
 */
#include "app/text/Emojis.h"

#include "foundation/logging/Log.h"
#include "foundation/values/ColorExtensions.h"

#include <QJsonDocument>

namespace Quorvane::Veltaro {

// For Star with the sprite "star" and the alias "<3" this gives "(?<Star>:star:|:Star:|<3)".
// Aliases are escaped because they may hold characters such as ")" that mean something in a
// pattern.
QString EmojiInformation::GetRegexPattern(Emoji key) const
{
    QStringList codes{Format(":{0}:", SpriteName), Format(":{0}:", key)};
    for (const QString& alias : Aliases)
        codes += QRegularExpression::escape(alias);
    return Format("(?<{0}>{1})", key, codes.join(u'|'));
}

QString Emojis::Get(Emoji emoji)
{
    return Format(R"(<sprite name="{0}">)", Instance().SpriteName(emoji));
}

QString Emojis::Get(Emoji emoji, Color color)
{
    return Format(R"(<sprite name="{0}" color=#{1}>)", Instance().SpriteName(emoji), ToRgbaHexString(color));
}

QString Emojis::InsertEmojis(const QString& text)
{
    return Instance().Pattern().Replace(text, [](const QString& group, const QString& match) -> std::optional<QString> {
        if (const auto emoji = ParseEnum<Emoji>(group))
            return Get(*emoji);
        Log::Error("Emojis", "couldn't convert match to emoji: " + match);
        // Without a replacement the code stays in the text as it was written.
        return std::nullopt;
    });
}

std::optional<QString> Emojis::TryInsertEmojis(const QString& text)
{
    const QString result = InsertEmojis(text);
    return result != text ? std::optional(result) : std::nullopt;
}

void Emojis::Load(const QByteArray& json)
{
    const QJsonDocument asset = QJsonDocument::fromJson(json);
    _fallbackEmoji = asset["fallbackEmoji"].toString();
    for (const Emoji emoji : EnumValues<Emoji>()) {
        if (const QJsonValue entry = asset["mapping"][EnumName(emoji)]; entry.isObject())
            _mapping.Set(emoji, {entry["spriteName"].toString(), entry["aliases"].toVariant().toStringList()});
    }
}

// An emoji that Load found no object for has no entry, and is shown by the fallback sprite.
const QString& Emojis::SpriteName(Emoji emoji) const
{
    const EmojiInformation* entry = _mapping.TryGetValue(emoji);
    return entry ? entry->SpriteName : _fallbackEmoji;
}

const WordPattern& Emojis::Pattern()
{
    if (!_pattern) {
        QStringList alternatives;
        for (const auto& [emoji, entry] : _mapping)
            alternatives += entry.GetRegexPattern(emoji);
        _pattern.emplace(alternatives);
    }
    return *_pattern;
}

}
