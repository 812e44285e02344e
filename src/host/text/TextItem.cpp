/*
 * Turns a TextPicture into scene graph nodes. Show stores a new picture and asks for a repaint,
 * and updatePaintNode then has a NodeBuilder lay the text out and replace the whole tree. Glyph
 * nodes hang below a scaling node, while rules, emoji and sprites hang directly below the root and
 * so need coordinates that are already scaled.
 */
#include "host/text/TextItem.h"

#include "host/text/InlineSprites.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

// Qt has no public glyph node before version 6.7.
#include <private/qquickitem_p.h>
#include <private/qrawfont_p.h>
#include <private/qsgadaptationlayer_p.h>

namespace Quorvane {
namespace {

/// Above this font size the usual distance fields round off corners.
constexpr qreal LargeFontSize = 140;
constexpr int LargeFontQuality = 104;
// Bounds the height in pixels of emoji images and the size asked for sprites, however large the
// font.
constexpr int LargestPicture = 1024;

/// In font sizes, and from the baseline.
constexpr qreal SpriteSize = 1.2;
// With a size of 1.2 this leaves 0.24 below the baseline: at font size 50, a sprite of 60 reaches
// 48 above it and 12 below.
constexpr qreal SpriteTop = -0.96;
constexpr qreal UnderlineTop = 0.12;
constexpr qreal StrikethroughTop = -0.3;
constexpr qreal RuleThickness = 0.065;

// Such fonts give no dependable outlines to make distance fields from, so their glyphs are painted
// into images instead.
bool IsMadeOfBitmaps(const QRawFont& font)
{
    const QFontEngine* engine = QRawFontPrivate::get(font)->fontEngine;
    return !engine->isSmoothlyScalable || engine->hasUnreliableGlyphOutline();
}

/// Builds the nodes of one picture, on the render thread.
class NodeBuilder {
public:
    NodeBuilder(QQuickItem& item, const TextPicture& picture)
        : _item(item)
        , _picture(picture)
        , _layout(picture.Layout())
    {
    }

    QSGNode* Build()
    {
        const QPointF origin = _picture.OriginOf(_layout);
        const qreal scale = _layout.GlyphScale();
        _root->setMatrix(QTransform::fromTranslate(origin.x(), origin.y()));
        _scaled->setMatrix(QTransform::fromScale(scale, scale));
        // Attached before any rule or image, so that those are drawn over the glyphs.
        _root->appendChildNode(_scaled);
        for (const TextRun& run : _picture.text.runs) {
            const QColor color = Color(run.style.color.value_or(_picture.color)) * _picture.tint;
            run.sprite.isEmpty() ? AddText(run, color) : AddSprite(run, color);
        }
        return _root;
    }

private:
    void AddText(const TextRun& run, const QColor& color)
    {
        // One run can yield glyphs of several fonts, for instance where an emoji comes from a
        // fallback font, so the choice is made for each group of glyphs.
        for (const QGlyphRun& glyphs : _layout.Glyphs(run.start, run.length))
            IsMadeOfBitmaps(glyphs.rawFont()) ? AddBitmapGlyphs(glyphs, color) : AddGlyphs(glyphs, color);
        if (run.style.underline)
            AddRule(run, UnderlineTop, color);
        if (run.style.strikethrough)
            AddRule(run, StrikethroughTop, color);
    }

    void AddGlyphs(const QGlyphRun& glyphs, const QColor& color)
    {
        const bool isLarge = glyphs.rawFont().pixelSize() * _layout.GlyphScale() > LargeFontSize;
        QSGRenderContext* context = QQuickItemPrivate::get(&_item)->sceneGraphRenderContext();
        QSGGlyphNode* node =
            context->sceneGraphContext()->createGlyphNode(context, false, isLarge ? LargeFontQuality : -1);
        node->setOwnerElement(&_item);
        node->setPreferredAntialiasingMode(QSGGlyphNode::GrayAntialiasing);
        // Qt's node takes the ascent off the position it is given. Passing the ascent cancels that
        // and leaves the glyphs where the layout put them.
        node->setGlyphs({0, glyphs.rawFont().ascent()}, glyphs);
        node->setColor(color);
        node->update();
        _scaled->appendChildNode(node);
    }

    /// Emoji that stand in the text as characters. Qt's own node for them does not scale smoothly.
    void AddBitmapGlyphs(const QGlyphRun& glyphs, const QColor& color)
    {
        const QRawFont font = glyphs.rawFont();
        const QList<QPointF> positions = glyphs.positions();
        const qreal scale = _layout.GlyphScale();
        QGlyphRun single = glyphs;
        // Puts the baseline one ascent below the top of the image. The rectangle below starts one
        // ascent above the glyph's position to match: with an ascent of 90, a position of 100 and
        // a scale of 0.2, its top is at 2.
        single.setPositions({{0, font.ascent()}});
        for (qsizetype index = 0; index < positions.size(); ++index) {
            single.setGlyphIndexes({glyphs.glyphIndexes().at(index)});
            QImage image(
                qCeil(font.maxCharWidth()), qCeil(font.ascent() + font.descent()), QImage::Format_ARGB32_Premultiplied);
            if (image.isNull())
                return;
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setPen(color);
            painter.drawGlyphRun({}, single);
            painter.end();
            const QRectF rect((positions[index] - QPointF(0, font.ascent())) * scale, QSizeF(image.size()) * scale);
            AddImage(image.scaledToHeight(PixelsFor(rect.height()), Qt::SmoothTransformation), rect);
        }
    }

    void AddSprite(const TextRun& run, const QColor& color)
    {
        const qreal fontSize = _layout.FontSizeOf(run.style);
        const qreal size = SpriteSize * fontSize;
        // A colour from the tag wins. Without one, the sprite takes the text's colour only if the
        // picture tints sprites, and otherwise has no tint.
        const auto tint = run.spriteColor || !_picture.tintsSprites ? run.spriteColor : color;
        for (const auto& [rect, baseline] : _layout.Spans(run.start, run.length)) {
            AddImage(InlineSprites::Draw(run.sprite, PixelsFor(size), tint, color),
                {rect.center().x() - size / 2, baseline + SpriteTop * fontSize, size, size});
        }
    }

    void AddRule(const TextRun& run, qreal top, const QColor& color)
    {
        const qreal fontSize = _layout.FontSizeOf(run.style);
        // Rounded up so that a thin rule does not fade away: font size 14 gives 0.91 and so 1, and
        // 20 gives 1.3 and so 2.
        const qreal thickness = std::ceil(RuleThickness * fontSize);
        for (const auto& [rect, baseline] : _layout.Spans(run.start, run.length)) {
            QSGRectangleNode* node = _item.window()->createRectangleNode();
            node->setRect(rect.x(), baseline + top * fontSize, rect.width(), thickness);
            node->setColor(color);
            _root->appendChildNode(node);
        }
    }

    void AddImage(const QImage& image, const QRectF& rect)
    {
        QSGImageNode* node = _item.window()->createImageNode();
        node->setTexture(_item.window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        // The window leaves the texture to its caller. Without this it would outlive the node, and
        // each rebuild would leak one.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setRect(rect);
        _root->appendChildNode(node);
    }

    /// More than are shown, since a picture seldom lies on whole pixels.
    int PixelsFor(qreal size) const
    {
        // A size of 24 at a pixel ratio of 2 gives 72. The lower bound keeps a tiny size from
        // asking for an empty image.
        return std::clamp(qCeil(1.5 * size * _item.window()->effectiveDevicePixelRatio()), 1, LargestPicture);
    }

    QQuickItem& _item;
    const TextPicture& _picture;
    const TextLayout _layout;
    // Build hands this node to its caller, and the other nodes become its descendants, so a
    // builder is good for one call.
    QSGTransformNode* const _root = new QSGTransformNode;
    QSGTransformNode* const _scaled = new QSGTransformNode;
};

}

QPointF TextPicture::OriginOf(const TextLayout& layout) const
{
    // A text taller than its box has negative spare height: 60 in a box of 40, aligned at 0.5,
    // starts 10 above it and overhangs both edges equally. Rounding keeps the text's top on a
    // whole unit.
    return {box.x(), std::round(box.y() + (box.height() - layout.Size().height()) * verticalAlignment)};
}

void TextItem::Show(TextPicture picture)
{
    // An equal picture costs no repaint, so callers may pass one on every rebuild.
    if (picture == _picture)
        return;
    _picture = std::move(picture);
    _changed = true;
    update();
}

// The flag is cleared on every call. Without an old node the tree is built even if nothing
// changed, since Qt may have dropped the earlier one. Deleting the old root also frees its child
// nodes and the textures they own.
QSGNode* TextItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // Qt also asks when the item is resized or shown again.
    if (!std::exchange(_changed, false) && old)
        return old;
    delete old;
    return NodeBuilder(*this, _picture).Build();
}

}
