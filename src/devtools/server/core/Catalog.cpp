/*
 * Serves the demo study from Qt resources and finds its entries by id. Document parses a file on
 * first use and keeps it; Study, Assignment and Question search such documents through ById. Steps
 * expands an assignment's entries into numbered steps, and StepById leads from a step's id back to
 * the step.
 */
#include "devtools/server/core/Catalog.h"

#include "devtools/server/core/Refusal.h"

#include <QFile>

#include <nlohmann/json.hpp>

namespace Quorvane::Veltaro::Server::Catalog {

namespace {

/// A step's id is its assignment's id times this, plus its order.
constexpr int StepsPerAssignment = 100;

QString TypeOf(const Json& entry)
{
    if (entry.contains("question"))
        return Question(entry["question"]).at("answerType");
    return entry.value("paradigm", QString("Page"));
}

}

QByteArray File(const QString& name)
{
    QFile file(":/study/" + name);
    if (!file.open(QIODevice::ReadOnly))
        throw Refusal::NotFound("data file as " + name);
    return file.readAll();
}

const Json& Document(const QString& name)
{
    static std::mutex mutex;
    static std::map<QString, Json> documents;
    // References stay valid after the lock ends, since a map does not move its elements and none
    // is removed here. Step::entry relies on that.
    const std::scoped_lock lock(mutex);
    if (!documents.contains(name))
        documents.emplace(name, Json::parse(File(name + ".json").toStdString()));
    return documents.at(name);
}

const Json& ById(const Json& list, int id, const QString& what)
{
    for (const Json& element : list) {
        if (element.at("id") == id)
            return element;
    }
    throw Refusal::NotFound(what);
}

const Json& Study(int id)
{
    return ById(Document("studies"), id, "study");
}

const Json& Assignment(int id)
{
    return ById(Document("assignments"), id, "assignment");
}

const Json& Question(int id)
{
    return ById(Document("questions"), id, "question");
}

std::vector<Step> Steps(int assignmentId)
{
    std::vector<Step> steps;
    for (const Json& entry : Assignment(assignmentId).at("steps")) {
        for (int i = 0; i < entry.value("count", 1); ++i) {
            // Counts through the whole assignment: in assignment 3, an entry with count 2 followed
            // by a single one gives the ids 301, 302 and 303.
            const int order = static_cast<int>(steps.size()) + 1;
            // The order must stay below 100, as 3 * 100 + 100 = 400 would be looked up in
            // assignment 4.
            steps.push_back({assignmentId * StepsPerAssignment + order, assignmentId, order, TypeOf(entry), entry});
        }
    }
    return steps;
}

Step StepById(int id, const QString& type)
{
    // 302 / 100 gives assignment 3, whose steps are then searched for 302.
    for (const Step& step : Steps(id / StepsPerAssignment)) {
        if (step.id == id && (type.isEmpty() || step.type == type))
            return step;
    }
    throw Refusal::NotFound("step");
}

}
