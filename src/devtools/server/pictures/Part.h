#pragma once

#include "devtools/server/core/Json.h"

#include <QPainter>

namespace Quorvane::Veltaro::Server {

/// An SVG file of data/parts, as one layer of a picture places and colours it.
class Part {
public:
    explicit Part(const Json& layer);

    /// Where a layer puts something of this size.
    static QRectF Place(const Json& layer, QSizeF size);

    /// Its view box in the picture. Without "at", the part lies where it was drawn.
    const QRectF& Box() const { return _box; }
    void Draw(QPainter& painter) const;

private:
    QByteArray _svg;
    QRectF _box;
    bool _isFlipped;
};

}
