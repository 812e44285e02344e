#pragma once

#include "devtools/server/core/Json.h"

#include <vector>

/// The demo data that is compiled into the server. Lookups raise a 404 Refusal for what is not there.
namespace Quorvane::Veltaro::Server::Catalog {

/// A file of the data folder.
QByteArray File(const QString& name);
/// The same, parsed, named without ".json".
const Json& Document(const QString& name);
/// The element of a list that has this "id".
const Json& ById(const Json& list, int id, const QString& what);

const Json& Study(int id);
const Json& Assignment(int id);
const Json& Question(int id);

/// One step of an assignment. An entry with a "count" in the data stands for that many steps.
struct Step {
    int id;
    int assignmentId;
    int order;
    /// "Page", or the name of the question's or the paradigm's type.
    QString type;
    /// Its entry in the assignment, which has a "page", a "question" or a "paradigm".
    const Json& entry;
};

std::vector<Step> Steps(int assignmentId);
/// Only if it has this type, when one is given.
Step StepById(int id, const QString& type = {});

}
