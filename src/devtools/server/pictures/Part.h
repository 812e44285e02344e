#pragma once

#include "devtools/server/core/Json.h"

#include <QPainter>

namespace Quorvane::Veltaro::Server {

/// An SVG file of data/parts as one layer of a picture places it. The layer names the "part", and may give "at"
/// (the middle of its lower edge, y pointing down), "width", "height", "flip", and in "with" the values of the
/// file's variables, which are written var(--name, default).
class Part {
public:
    explicit Part(const Json& layer);

    /// Its view box in the picture. Without "at", the part lies where it was drawn.
    const QRectF& Box() const { return _box; }
    void Draw(QPainter& painter) const;

private:
    QByteArray _svg;
    QRectF _box;
    bool _isFlipped;
};

}
