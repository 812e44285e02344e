/*
 * Builds the stimulus records that go to the app from the catalogue's entries and their pictures.
 * Each record starts as a copy of its entry; the places of changes or objects are then computed
 * from the picture instead of being stored. The digit-symbol paradigm takes its records from the
 * practice gestures.
 */
#include "devtools/server/pictures/Stimuli.h"

#include "devtools/server/core/Catalog.h"
#include "devtools/server/pictures/Symbols.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Veltaro::Server::Stimuli {

namespace {

const Json& Entry(const QString& paradigm, int id)
{
    return Catalog::ById(Catalog::Document("stimuli").at(paradigm.toStdString()), id, "stimulus");
}

Json Point(QPointF point)
{
    return {{"x", point.x()}, {"y", point.y()}};
}

Json Record(const QString& paradigm, int id)
{
    Json record = Entry(paradigm, id);
    const Picture picture = PictureOf(paradigm, id);
    // The picture's name is sent on as the stimulus's title or name, and the member it came from
    // is dropped.
    record[paradigm == "face-name" ? "title" : "name"] = record["picture"];
    record.erase("picture");

    if (record.contains("stimulusType")) {
        for (const QRectF& area : picture.ChangedAreas()) {
            // The corners go round the area in order, so that they form an outline. Qt's "top" is
            // the smaller y, which is the lower edge here because y counts upward.
            record["areas"] += {{"points",
                {Point(area.topLeft()), Point(area.topRight()), Point(area.bottomRight()), Point(area.bottomLeft())}}};
        }
    } else if (paradigm == "pattern-completion") {
        record["objectAPosition"] = Point(picture.Position("ObjectA"));
        record["objectBPosition"] = Point(picture.Position("ObjectB"));
    }
    return record;
}

}

Json Records(const QString& paradigm, const Json& ids)
{
    // The ids are ignored here: all symbols are returned.
    if (paradigm == "digit-symbol")
        return Symbols::Records();
    Json records = Json::array();
    for (const Json& id : ids)
        records += Record(paradigm, id);
    return records;
}

Picture PictureOf(const QString& paradigm, int id)
{
    return Picture(Entry(paradigm, id).at("picture"));
}

}
