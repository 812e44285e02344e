/*
 * Draws small square pictures by name. The name is looked up in a table read once from a text
 * asset, and its source decides the path: an SVG is rendered and recoloured, anything else is
 * drawn as text in the emoji font.
 */
#include "host/text/InlineSprites.h"

#include "host/app/Assets.h"
#include "host/text/Fonts.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace Quorvane::InlineSprites {
namespace {

struct Sprite {
    /// An emoji, or the name of an SVG asset.
    QString source;
    std::optional<QColor> color;
};

const QHash<QString, Sprite>& Table()
{
    // C++ initialises a local static once even if several threads arrive together, and the table
    // is only read afterwards.
    static const auto table = [] {
        QHash<QString, Sprite> sprites;
        for (const QString& line : QString::fromUtf8(Assets::Read("text/sprites.txt").value_or("")).split('\n')) {
            const QStringList words = line.split(' ', Qt::SkipEmptyParts);
            // A line holds a name, a source and perhaps a colour, as in "star star.svg #ff0000".
            // Lines with fewer than two words or a leading # are skipped, and a repeated name
            // keeps its last line.
            if (words.size() > 1 && !line.startsWith('#'))
                sprites[words[0]] = {words[1], words.size() > 2 ? std::optional(QColor(words[2])) : std::nullopt};
        }
        return sprites;
    }();
    return table;
}

QImage BlankImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage DrawIcon(const QString& asset, int size, const QColor& color)
{
    QImage image = BlankImage(size);
    QPainter painter(&image);
    QSvgRenderer(Assets::Path(asset)).render(&painter);
    // SourceIn keeps the alpha of what was drawn and replaces its colour, so only the icon's shape
    // counts.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

QImage DrawEmoji(const QString& emoji, int size)
{
    // The font holds bitmaps of this one size.
    constexpr int BitmapSize = 136;
    constexpr int BitmapFontSize = 109;

    QFont font(Fonts::EmojiFamily);
    font.setPixelSize(BitmapFontSize);
    QImage image = BlankImage(BitmapSize);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, emoji);
    painter.end();
    // Always drawn at the bitmap size first, then scaled: a size of 34 shrinks the picture to a
    // quarter.
    return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}

bool Exists(const QString& name)
{
    return Table().contains(name);
}

QImage Draw(const QString& name, int size, std::optional<QColor> tint, const QColor& textColor)
{
    const auto sprite = Table().find(name);
    if (sprite == Table().end())
        return {};
    if (sprite->source.endsWith(".svg"))
        return DrawIcon(sprite->source, size, tint.value_or(sprite->color.value_or(textColor)));
    return DrawEmoji(sprite->source, size);
}

}
