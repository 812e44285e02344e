#include "devtools/server/pictures/Part.h"

#include "devtools/server/core/Catalog.h"
#include "host/core/Exception.h"

#include <QRegularExpression>
#include <QSvgRenderer>

#include <nlohmann/json.hpp>

namespace Quorvane::Veltaro::Server {

namespace {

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
    _svg = FillVariables(Catalog::File("parts/" + name + ".svg"), layer.value("with", Json::object()));
    _box = QSvgRenderer(_svg).viewBoxF();
    if (_box.isEmpty())
        throw FormatException("The part " + name + " is no SVG with a view box.");

    if (layer.contains("at")) {
        const double width = layer.value("width", _box.width());
        const double height = layer.value("height", width * _box.height() / _box.width());
        _box = {layer["at"][0].get<double>() - width / 2, layer["at"][1].get<double>() - height, width, height};
    }
}

void Part::Draw(QPainter& painter) const
{
    painter.save();
    if (_isFlipped)
        painter.setTransform(QTransform(-1, 0, 0, 1, 2 * _box.center().x(), 0), true);
    QSvgRenderer(_svg).render(&painter, _box);
    painter.restore();
}

}
