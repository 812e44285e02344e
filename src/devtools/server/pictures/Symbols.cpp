/*
 * Turns the app's gesture files into numbered symbols, and one symbol's lines into an SVG path.
 * The number of a symbol is its place in the asset list, so a file added in between renumbers
 * those after it.
 */
#include "devtools/server/pictures/Symbols.h"

#include "devtools/server/core/Catalog.h"
#include "host/app/Assets.h"

#include <QFileInfo>

#include <nlohmann/json.hpp>

namespace Quorvane::Veltaro::Server::Symbols {

Json Records()
{
    Json symbols = Json::array();
    for (const QString& name : Assets::List("gestures")) {
        symbols += {{"id", symbols.size() + 1}, {"name", QFileInfo(name).baseName()},
            {"gesture", ParseJson(Assets::Read(name).value())}};
    }
    return symbols;
}

QString SvgPath(int number)
{
    // Needs a name of its own, because the loop below walks through data inside it.
    const Json records = Records();
    QString path;
    for (const Json& line : Catalog::ById(records, number, "symbol").at("gesture").at("lines")) {
        QStringList points;
        for (const Json& point : line.at("points"))
            points += QString("%1 %2").arg(100 * point.value("x", 0.0)).arg(100 - 100 * point.value("y", 0.0));
        // Y is turned over, as SVG counts downward: the points (0.25, 0.75) and (0.5, 0.5) give
        // "M25 25L50 50".
        path += 'M' + points.join('L') + (line.value("closedLine", false) ? "Z" : "");
    }
    return path;
}

}
