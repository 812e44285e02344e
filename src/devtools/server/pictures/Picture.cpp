/*
 * Composes pictures from the layers of a catalogue entry and works out where their objects and
 * changes lie. An entry may build on another one and may contain whole pictures as layers, so
 * drawing, sizes and layer lists are found by recursion. Rendering and the reported places read
 * the same layers through Part, which keeps the two in step.
 */
#include "devtools/server/pictures/Picture.h"

#include "devtools/server/core/Catalog.h"
#include "devtools/server/core/Refusal.h"
#include "devtools/server/pictures/Part.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Veltaro::Server {

namespace {

constexpr double ObjectImageSide = 320;
constexpr double ObjectImageMargin = 24;

const Json& Entry(const QString& name)
{
    // "rooms/kitchen" is the entry "kitchen" of the document "pictures/rooms"; later slashes
    // belong to the entry's name.
    return Catalog::Document("pictures/" + name.section('/', 0, 0)).at(name.section('/', 1).toStdString());
}

Json Changed(const Json& layer)
{
    return Merged(layer, layer.value("changed", Json::object()));
}

QImage Canvas(QSizeF size, double scale)
{
    QImage image((size * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

/// The part alone, as large as fits into a square.
QImage RenderObject(const Part& part, double scale)
{
    QImage image = Canvas({ObjectImageSide, ObjectImageSide}, scale);
    const QRectF& box = part.Box();
    // The longer side decides. At scale 1, a box of 136 by 68 gets (320 - 48) / 136 = 2 and fills
    // 272 by 136 pixels.
    const double zoom = scale * (ObjectImageSide - 2 * ObjectImageMargin) / std::max(box.width(), box.height());
    QPainter painter(&image);
    // Painter transforms act on the drawing in reverse order: the part's centre moves to the
    // origin, is enlarged there, and then goes to the middle of the image.
    painter.translate(QRectF(image.rect()).center());
    painter.scale(zoom, zoom);
    painter.translate(-box.center());
    part.Draw(painter);
    return image;
}

}

// Only a reference to the entry is kept, so the catalogue's document must outlive the picture.
Picture::Picture(const QString& name)
    : _entry(Entry(name))
{
}

QImage Picture::Render(const QString& version, double scale) const
{
    if (version.startsWith("Object"))
        return RenderObject(Part(LayerInRole(version)), scale);

    QImage image = Canvas(Size(), scale);
    QPainter painter(&image);
    Draw(painter, version, image.rect());
    return image;
}

void Picture::Draw(QPainter& painter, const QString& version, const QRectF& box) const
{
    painter.save();
    painter.translate(box.topLeft());
    // Stretches the picture to the box. Layers can therefore use the entry's own units at any
    // scale, and also inside another picture.
    painter.scale(box.width() / Size().width(), box.height() / Size().height());
    for (const Json& original : Layers()) {
        // The change is applied before "hidden" is read, so a change can make an object appear or
        // vanish in "ImageB".
        const Json layer = version == "ImageB" ? Changed(original) : original;
        // The inset gets the version named by its layer, not the one being drawn here; without one
        // it is drawn as it stands.
        if (layer.contains("picture")) {
            const Picture inset(layer["picture"]);
            inset.Draw(painter, layer.value("version", QString()), Part::Place(layer, inset.Size()));
        } else if (!layer.value("hidden", false) && !(version == "Empty" && layer.contains("role"))) {
            Part(layer).Draw(painter);
        }
    }
    painter.restore();
}

std::vector<QRectF> Picture::ChangedAreas() const
{
    std::vector<QRectF> areas;
    for (const Json& layer : Layers()) {
        // Joins the boxes before and after the change, so that an object that moved is covered at
        // both places.
        if (layer.contains("changed"))
            areas.push_back(Normalized(Part(layer).Box() | Part(Changed(layer)).Box()));
    }
    return areas;
}

QPointF Picture::Position(const QString& role) const
{
    return Normalized(Part(LayerInRole(role)).Box()).center();
}

// The layers of the picture underneath come first and so are painted below. This entry's "with"
// goes to those inherited layers alone; its own layers bring their own.
Json Picture::Layers() const
{
    Json layers = _entry.contains("on") ? Picture(_entry["on"]).Layers() : Json::array();
    for (Json& layer : layers) {
        if (_entry.contains("with"))
            layer["with"] = Merged(layer.value("with", Json::object()), _entry["with"]);
    }
    for (const Json& layer : _entry.value("layers", Json::array()))
        layers += layer;
    return layers;
}

Json Picture::LayerInRole(const QString& role) const
{
    for (const Json& layer : Layers()) {
        if (layer.value("role", QString()) == role)
            return layer;
    }
    throw Refusal::NotFound("image");
}

QSizeF Picture::Size() const
{
    if (_entry.contains("size"))
        return {_entry["size"][0].get<double>(), _entry["size"][1].get<double>()};
    return _entry.contains("on") ? Picture(_entry["on"]).Size() : QSizeF(800, 600);
}

QRectF Picture::Normalized(const QRectF& box) const
{
    const QSizeF size = Size();
    // Scales to 0 to 1, turns y upward and cuts off what lies outside. In a picture of 800 by 600,
    // a box at (80, 60) of 160 by 120 spans x from 0.1 to 0.3 and y from 0.7 to 0.9.
    return QTransform(1 / size.width(), 0, 0, -1 / size.height(), 0, 1).mapRect(box) & QRectF(0, 0, 1, 1);
}

}
