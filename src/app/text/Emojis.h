#pragma once

#include "app/text/Emoji.h"
#include "app/text/WordPattern.h"
#include "foundation/data/SerializedDictionary.h"
#include "foundation/data/SingletonScriptableObject.h"
#include "host/values/Color.h"

namespace Quorvane::Veltaro {

/// The sprite that shows one emoji, and further texts that stand for it.
struct EmojiInformation {
    QString SpriteName;
    QStringList Aliases;

    QString GetRegexPattern(Emoji key) const;
};

using EmojiMapping = SerializedDictionary<Emoji, EmojiInformation>;

/// Turns emoji into the sprite tags of rich text.
class Emojis : public SingletonScriptableObject<Emojis> {
public:
    static constexpr auto FilePath = "Resources/Emojis";

    static QString Get(Emoji emoji);
    static QString Get(Emoji emoji, Color color);

    /// Replaces each code that stands alone: ":Star:", the sprite's name between colons, or an alias.
    static QString InsertEmojis(const QString& text);
    /// Absent when the text holds no code.
    static std::optional<QString> TryInsertEmojis(const QString& text);

    void Load(const QByteArray& json);

private:
    const QString& SpriteName(Emoji emoji) const;
    const WordPattern& Pattern();

    QString _fallbackEmoji;
    EmojiMapping _mapping;
    std::optional<WordPattern> _pattern;
};

}
