#pragma once

#include "devtools/server/core/Json.h"

#include <QImage>
#include <QPainter>

namespace Quorvane::Veltaro::Server {

/// An illustration, composed of SVG parts as its entry in data/pictures says. The same entry gives its versions and
/// the places where they differ, so that drawing and answer key cannot disagree. Places count from 0 to 1 from the
/// lower left corner, as the app's do.
class Picture {
public:
    /// Such as "rooms/kitchen": a file of data/pictures, and an entry in it.
    explicit Picture(const QString& name);

    /// One of "ImageA", "ImageB", "Full", "Empty" and the roles of its objects; empty for the picture as it stands.
    /// At scale 1 the image has the entry's size in pixels.
    QImage Render(const QString& version, double scale) const;

    /// Where "ImageB" differs from "ImageA".
    std::vector<QRectF> ChangedAreas() const;
    /// The middle of the object that has this role.
    QPointF Position(const QString& role) const;

private:
    void Draw(QPainter& painter, const QString& version, const QRectF& box) const;
    Json Layers() const;
    Json LayerInRole(const QString& role) const;
    QSizeF Size() const;
    QRectF Normalized(const QRectF& box) const;

    const Json& _entry;
};

}
