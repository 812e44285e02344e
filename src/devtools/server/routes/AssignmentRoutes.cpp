/*
 * Serves an assignment in pieces: GetAssignment lists its steps in outline, and further routes
 * give a page, a trial or a set of stimuli by id. The data comes from the catalogue and nothing
 * here changes it, so the handlers share no state of their own. AddAssignments builds the routes
 * of the paradigms from one table, binding the same two handlers to a different type or path each
 * time.
 */
#include "devtools/server/core/Catalog.h"
#include "devtools/server/core/Refusal.h"
#include "devtools/server/pictures/Stimuli.h"
#include "devtools/server/routes/Routes.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Veltaro::Server::Routes {

namespace {

using Catalog::Step;

Json QuestionDescription(const Step& step, const std::vector<Step>& steps)
{
    // Without "onlyAfter" the description has no "dependency" member, which is how an
    // unconditional question is told apart.
    Json description{{"questionId", step.entry["question"]}, {"questionType", step.type}};
    if (step.entry.contains("onlyAfter")) {
        const Json& condition = step.entry["onlyAfter"];
        // The condition names a question, while the app needs the step that asks it. With question
        // 7 and choice "b", and step 31 asking question 7, the dependency becomes step 31 with
        // choice "b". Steps that ask no question count as question 0.
        for (const Step& earlier : steps) {
            if (earlier.entry.value("question", 0) == condition.at("question"))
                description["dependency"] = {{"dependsOnStepId", earlier.id}, {"choiceId", condition.at("choice")}};
        }
    }
    return description;
}

Reply GetAssignment(const Call& call)
{
    // The three lists start as empty arrays, so an assignment without steps of one kind still has
    // that list in the reply.
    Json assignment = Merged(Pick(Catalog::Assignment(call.Id()), {"id", "title", "category"}),
        {{"schedulingStrategy", "WhenPreviousEnds"}, {"waitingPeriod", "00:00:00"}, {"staticSteps", Json::array()},
            {"questionSteps", Json::array()}, {"paradigmSteps", Json::array()}});
    const std::vector<Step> steps = Catalog::Steps(call.Id());
    for (const Step& step : steps) {
        // Once the steps are spread over three lists, the order number is what still tells their
        // sequence.
        const Json place{{"id", step.id}, {"order", step.order}};
        if (step.entry.contains("page"))
            assignment["staticSteps"] += Merged(place, Pick(step.entry["page"], {"stepType"}));
        else if (step.entry.contains("question"))
            assignment["questionSteps"] += Merged(place, QuestionDescription(step, steps));
        else
            assignment["paradigmSteps"] += Merged(place, {{"paradigmType", step.type}});
    }
    return call.Ok(assignment);
}

Reply StepRecord(const Call& call, const Step& step, const Json& members)
{
    return call.Ok(Merged(members, {{"id", step.id}, {"assignmentId", step.assignmentId}, {"order", step.order}}));
}

Reply GetPage(const Call& call)
{
    const Step step = Catalog::StepById(call.Id(), "Page");
    return StepRecord(call, step, step.entry["page"]);
}

Reply GetTrial(const Call& call, const QString& type)
{
    const Step step = Catalog::StepById(call.Id(), type);
    return StepRecord(
        call, step, Pick(step.entry, {"stimuliSetId", "phase", "level", "run", "runNumber", "showDirectFeedback"}));
}

// The path is a key of the document, slash included, as in "fade/learning". The result refers into
// the catalogue, so a caller that alters the set has to copy it first.
const Json& StimulusSet(const QString& path, int id)
{
    return Catalog::ById(Catalog::Document("stimulus-sets").at(path.toStdString()), id, "stimulus set");
}

Reply GetStimulusSet(const Call& call, const QString& path)
{
    Json set = StimulusSet(path, call.Id());
    // Pictures go by the first part of the path: "fade/learning" and "fade/retrieval" both look
    // under "fade".
    set["stimuli"] = Stimuli::Records(path.section('/', 0, 0), set.value("stimuli", Json::array()));
    // GetVector gives this list away in its own form, as the selection numbers.
    set.erase("shownUnchanged");
    return call.Ok(set);
}

Reply GetVector(const Call& call)
{
    const std::vector<Step> steps = Catalog::Steps(call.Id());
    // The id is that of the assignment, so its set has to be found through its first repeated
    // learning step.
    const auto trial = std::ranges::find(steps, "RepeatedLearning", &Step::type);
    if (trial == steps.end())
        throw Refusal::NotFound("vector");

    const Json& set = StimulusSet("repeated-learning", trial->entry.at("stimuliSetId"));
    Json vector = Json::array();
    // With stimuli 4, 5, 6 and 5 shown unchanged, the selections are 0, 1, 0.
    for (const Json& id : set.at("stimuli"))
        vector += {{"stimulusid", id}, {"selection", std::ranges::count(set.at("shownUnchanged"), id)}};
    return call.Ok(vector);
}

}

void AddAssignments(Router& router)
{
    router.Add("GET /api/v1/Assignments/{id}", GetAssignment);
    router.Add("GET /api/v1/static-steps/{id}", GetPage);
    router.Add("GET /api/v1/paradigms/repeated-learning/vector/assignments/{id}", GetVector);

    const std::pair<QString, QString> paradigms[]{{"repeated-learning", "RepeatedLearning"}, {"face-name", "FaceName"},
        {"fade/learning", "FadeLearning"}, {"fade/retrieval", "FadeRetrieval"}, {"digit-symbol", "DigitSymbol"},
        {"pattern-completion", "PatternCompletion"}, {"pattern-separation", "PatternSeparation"},
        {"vision-test", "VisionTest"}};
    for (const auto& [path, type] : paradigms) {
        const QString line = "GET /api/v1/paradigms/" + path;
        // The bind keeps its own copy of the type, so the handler does not depend on the table,
        // which ends with this function.
        router.Add(line + "/steps/{id}", std::bind(GetTrial, std::placeholders::_1, type));
        router.Add(line + "/stimuli-sets/{id}" + (type == "FaceName" ? "/with-names" : ""),
            std::bind(GetStimulusSet, std::placeholders::_1, path));
    }
}

}
