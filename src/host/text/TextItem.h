#pragma once

#include "host/text/TextLayout.h"
#include "host/values/Color.h"

#include <QQuickItem>

namespace Quorvane {

/// All that decides how a text looks in an item.
struct TextPicture {
    StyledText text;
    TextSettings settings;
    QRectF box;
    /// The share of the box's spare height that lies above the text.
    float verticalAlignment = 0;
    QColor color;
    /// Multiplies the colours of tags too.
    Color tint = Color::White();
    bool tintsSprites = false;

    TextLayout Layout() const { return {text, settings, static_cast<float>(box.width())}; }
    QPointF OriginOf(const TextLayout& layout) const;

    bool operator==(const TextPicture&) const = default;
};

/// Draws a text from Qt's distance-field glyphs, which stay sharp at any scale. It keeps no layout between paintings.
class TextItem : public QQuickItem {
public:
    TextItem() { setFlag(ItemHasContents); }

    void Show(TextPicture picture);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    TextPicture _picture;
    bool _changed = false;
};

}
