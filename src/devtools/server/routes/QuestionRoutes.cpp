/*
 * Serves questions by id and lets a study's staff create new ones. Those of the catalogue are
 * fixed, while created ones are kept as JSON text in the state, and Find chooses between the two
 * by the id. The table of kinds drives the rest: each entry gets one route to read and one to
 * create, with its own shape of settings.
 */
#include "devtools/server/core/Catalog.h"
#include "devtools/server/core/Refusal.h"
#include "devtools/server/routes/Routes.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Veltaro::Server::Routes {

namespace {

/// Above those of the demo data.
constexpr int FirstCreatedId = 1000;

struct Kind {
    QString path;
    QString type;
    const char* settingsShape;
};

const Kind Kinds[]{
    {"text", "Text", R"({"format?": "Text|Name|Email|PhoneNumber", "placeholderText?": "text"})"},
    {"number", "Number", R"({"step?": "number", "presentationType?": "InputBox|Slider|YearPicker|MonthPicker",
        "answerRange?": {"minValue?": "number", "maxValue?": "number"}, "placeholderText?": "text"})"},
    {"date-time", "DateTime", R"({"presentationType?": "Date|DateTime|DayMonth", "timePlaceholderText?": "text",
        "answerRange?": {"minValue?": "date", "maxValue?": "date"}, "placeholderText?": "text"})"},
    {"time", "Time", R"({"answerRange?": {"minValue?": "span", "maxValue?": "span"}, "placeholderText?": "text"})"},
    {"multiple-choice", "MultipleChoice",
        R"({"minAnswersCount?": "int", "maxAnswersCount?": "int", "choices": [{"id": "text", "text": "text"}]})"},
};

Json Find(const State& state, int id)
{
    // A created question's id is its place in the list plus 1000, so 1002 is questions[2].
    // Removing or reordering entries would make ids point at other questions. The cast-free
    // comparison is needed as the id is signed and the size is not.
    if (id >= FirstCreatedId && std::cmp_less(id - FirstCreatedId, state.questions.size()))
        return ParseJson(state.questions[id - FirstCreatedId].toUtf8());
    return Catalog::Question(id);
}

Reply GetQuestion(const Kind& kind, const Call& call)
{
    const Json question = Find(call.backend.state, call.Id());
    // Each kind has its own path, so a number question asked for under "text" is not found,
    // although its id exists.
    if (question.at("answerType").get<QString>() != kind.type)
        throw Refusal::NotFound("question");
    return call.Ok(question);
}

Reply CreateQuestion(const Kind& kind, const Call& call)
{
    Catalog::Study(call.Id());
    // An administrator serves every study; a scientist only those of their own.
    const auto& user = call.User();
    const bool isStaff =
        user.role == "Administrator" || (user.role == "Scientist" && std::ranges::count(user.studyIds, call.Id()) > 0);
    if (!isStaff)
        throw Refusal(403, "Forbidden", "Only the study's staff may create questions.");
    Json shape = Json::parse(R"({"text": "text", "shortName": "text",
        "description?": {"shortDescription?": "text", "longDescription?": "text"}})");
    // The common members are the same for all kinds, and the settings are checked by the shape
    // from the table.
    shape["settings"] = Json::parse(kind.settingsShape);
    const Json body = call.Body(shape);

    std::vector<QString>& questions = call.backend.state.questions;
    const Json question = Merged(Pick(body, {"text", "shortName"}),
        {{"id", FirstCreatedId + questions.size()}, {"answerType", kind.type}, {"answerSettings", body["settings"]},
            {"description", body.value("description", Json::object())}});
    questions.push_back(JsonText(question));
    return call.Ok(question);
}

}

void AddQuestions(Router& router)
{
    for (const Kind& kind : Kinds) {
        // Each handler holds a copy of its kind, passed as first argument ahead of the call.
        router.Add("GET /api/v1/Questions/" + kind.path + "/{id}", std::bind_front(GetQuestion, kind));
        router.Add("POST /api/v1/Questions/studies/{id}/" + kind.path, std::bind_front(CreateQuestion, kind));
    }
}

}
