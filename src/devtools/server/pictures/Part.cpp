/*
 * Loads an SVG part, fills in the layer's values and paints it into the box that the layer gives
 * it. The constructor does all the reading and placing, so Draw needs only the finished SVG text
 * and the box.
 */
#include "devtools/server/pictures/Part.h"

#include "devtools/server/core/Catalog.h"
#include "devtools/server/pictures/Symbols.h"
#include "host/core/Exception.h"

#include <QRegularExpression>
#include <QSvgRenderer>

#include <nlohmann/json.hpp>

namespace Quorvane::Veltaro::Server {

namespace {

// With {"skin": "red"}, "var(--skin, #fff)" becomes "red"; without that value it becomes "#fff". A
// default ends at the first ")", so it cannot contain one itself.
QByteArray FillVariables(const QString& svg, const Json& values)
{
    static const QRegularExpression variable(R"(var\(--([\w-]+), ([^)]*)\))");
    QString filled;
    qsizetype copied = 0;
    for (const auto& match : variable.globalMatch(svg)) {
        filled += svg.sliced(copied, match.capturedStart() - copied);
        filled += values.value(match.captured(1).toStdString(), match.captured(2)).toHtmlEscaped();
        copied = match.capturedEnd();
    }
    return (filled + svg.sliced(copied)).toUtf8();
}

}

Part::Part(const Json& layer)
    : _isFlipped(layer.value("flip", false))
{
    const QString name = layer.at("part");
    Json values = layer.value("with", Json::object());
    if (layer.contains("symbol"))
        values["strokes"] = Symbols::SvgPath(layer["symbol"]);
    _svg = FillVariables(Catalog::File("parts/" + name + ".svg"), values);
    _box = QSvgRenderer(_svg).viewBoxF();
    if (_box.isEmpty())
        throw FormatException("The part " + name + " is no SVG with a view box.");

    if (layer.contains("at"))
        _box = Place(layer, _box.size());
}

// "at" is the middle of the lower edge. A size of 100 by 200 with "width" 50 shrinks to 50 by 100;
// at [300, 400] its upper left corner is then (275, 300).
QRectF Part::Place(const Json& layer, QSizeF size)
{
    size *= layer.value("width", size.width()) / size.width();
    const QPointF foot(layer.at("at")[0], layer["at"][1]);
    return {foot - QPointF(size.width() / 2, size.height()), size};
}

void Part::Draw(QPainter& painter) const
{
    painter.save();
    // Mirrors about the box's own middle, so the part stays in place: with the centre at 100, x =
    // 80 goes to 120.
    if (_isFlipped)
        painter.setTransform(QTransform(-1, 0, 0, 1, 2 * _box.center().x(), 0), true);
    QSvgRenderer(_svg).render(&painter, _box);
    painter.restore();
}

}
