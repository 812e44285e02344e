/*
 * Takes the answers and summaries that the app sends, checks them against the catalogue and stores
 * them in the user's sessions. A table describes each kind of answer by its address, step type and
 * body shape, and a single handler serves them all. It finds the step, then the session with that
 * step's assignment, stores the raw body and replies with a receipt. Summaries skip the step and
 * name their session directly. Everything is stored through Store, which refuses repeats and
 * numbers the answers.
 */
#include "devtools/server/core/Catalog.h"
#include "devtools/server/core/Refusal.h"
#include "devtools/server/routes/Routes.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Veltaro::Server::Routes {

namespace {

/// A route that takes the answer to one type of step.
struct AnswerKind {
    // The address after "/api/v1/answers/". For digit-symbol its last word also names the phase,
    // which SaveAnswer compares with the step's.
    QString path;
    // The step must have this type in the catalogue. Receipts for questions also send it back.
    QString stepType;
    /// The member that holds what was chosen. Only a skipped or timed-out step may lack it.
    std::string choice;
    Json shape;
};

// Adds the pieces to the two members that all these answers share. A later piece replaces a member
// of the same name.
Json Shape(std::initializer_list<const char*> pieces)
{
    Json shape = Json::parse(R"({"StepIdentifier": "int", "stepStatus": "Answered|Skipped|TimedOut"})");
    for (const char* piece : pieces)
        shape.update(Json::parse(piece));
    return shape;
}

// A "?" after a name marks a member that may be missing. The choice is mostly optional in the
// shape, since a skipped step has none; SaveAnswer demands it once the status is "Answered".
std::vector<AnswerKind> AnswerKinds()
{
    const char* question = R"({"questionStepId": "int", "answerDate": "date"})";
    const char* trial = R"({"stepId": "int", "answerDate": "date", "stimulusId": "int", "reactionTime": "span"})";
    const char* comparison = R"({"answer?": "Different|Same", "expectedAnswer": "Different|Same",
            "clickedPosition": {"x": "number", "y": "number"}, "distance?": "number"})";
    const char* level = R"({"answerNumber": "FirstAnswer|SecondAnswer"})";
    return {
        {"questions/text", "Text", "answer", Shape({question, R"({"answer?": "text"})"})},
        {"questions/number", "Number", "answer", Shape({question, R"({"answer?": "number"})"})},
        {"questions/date-time", "DateTime", "answer", Shape({question, R"({"answer?": "date"})"})},
        {"questions/time", "Time", "answer", Shape({question, R"({"answer?": "span"})"})},
        {"questions/multiple-choice", "MultipleChoice", "answer",
            Shape({question, R"({"answer": [{"id": "text", "text": "text"}]})"})},
        {"paradigms/repeated-learning", "RepeatedLearning", "answer", Shape({trial, comparison, level})},
        {"paradigms/pattern-separation", "PatternSeparation", "answer", Shape({trial, comparison, level})},
        {"paradigms/vision-test", "VisionTest", "answer", Shape({trial, comparison})},
        {"paradigms/face-name", "FaceName", "selectedNameId",
            Shape({trial, R"({"selectedNameId?": "int", "distractorNameId": "int"})"})},
        {"paradigms/fade/learning", "FadeLearning", "answer",
            Shape({trial, R"({"answer?": "Inside|Outside", "expectedAnswer": "Inside|Outside"})"})},
        {"paradigms/fade/retrieval", "FadeRetrieval", "answer",
            Shape({trial, R"({"answer?": "NotSure|Seen|NotSeen", "expectedAnswer": "Seen|NotSeen"})"})},
        {"paradigms/pattern-completion", "PatternCompletion", "answer",
            Shape({trial, R"({"answer?": "ObjectA|ObjectB|ObjectCLearning|ObjectCRetrieval",
                    "expectedAnswer": "ObjectA|ObjectB"})"})},
        {"paradigms/digit-symbol/learning", "DigitSymbol", "answers",
            Shape({R"({"stepId": "int", "answers": [{"number": "int", "similarity": "number", "isCorrected": "bool",
                    "answerDate": "date", "stimulusId": "int", "reactionTime": "span", "uId": "guid"}]})"})},
        {"paradigms/digit-symbol/retrieval", "DigitSymbol", "answers",
            Shape({R"({"stepId": "int", "answers?": [{"expectedAnswer": "int", "answer": "int",
                    "answerDate?": "date", "stimulusId": "int", "reactionTime?": "span", "uId": "guid"}]})"})},
    };
}

/// Whatever the session's state: an answer that was held up on the device is still wanted.
void Store(const Call& call, Session& session, Answer answer, const QString& codeOfRepeat = "EntryAlreadyExists")
{
    answer.path = call.request.path;
    for (const Answer& stored : session.answers) {
        // A repeat has the same path, step and answer number within one session. "FirstAnswer" and
        // "SecondAnswer" of one step are thus both stored, while sending either again gives a 409.
        if (stored.path == answer.path && stored.stepId == answer.stepId && stored.answerNumber == answer.answerNumber)
            throw Refusal(409, codeOfRepeat, "This answer is already stored.");
    }
    // Counted only after the search, so a refused repeat uses up no number.
    answer.id = ++call.backend.state.lastAnswerId;
    answer.account = call.User().userName;
    // In JSON a line break can only be spacing.
    answer.body = QString::fromUtf8(call.request.body).replace('\n', ' ').replace('\r', ' ');
    session.answers.push_back(std::move(answer));
}

// Has three forms: a question's answer is wrapped and gets an id, digit-symbol gives a list, and
// any other trial gets its own body back with the session's id.
Json Receipt(const AnswerKind& kind, const Json& body, const Session& session)
{
    Json receipt = Merged(body, {{"sessionId", session.id}});
    receipt.erase("StepIdentifier");
    if (body.contains("questionStepId")) {
        const char* member = kind.stepType == "MultipleChoice" ? "selectedChoices" : "value";
        // A number step's "answer": 5 comes back as "answer": {"value": 5}. A skipped question
        // gets null in that place.
        receipt["answer"] = {{member, body.value("answer", Json())}};
        // The id is that of the session's last answer, so the receipt must be made right after
        // Store.
        return Merged(receipt, {{"id", session.answers.back().id}, {"questionAnswerType", kind.stepType}});
    }
    if (kind.choice != "answers")
        return receipt;

    Json list = Json::array();
    // Each item gets the session, step and status that the body gave once for all. A skipped step
    // without "answers" yields an empty list.
    for (const Json& item : body.value("answers", Json::array()))
        list.push_back(Merged(item, Pick(receipt, {"sessionId", "stepId", "stepStatus"})));
    return list;
}

Reply SaveAnswer(const Call& call, const AnswerKind& kind)
{
    const Json body = call.Body(kind.shape);
    if (body["stepStatus"] == "Answered" && !body.contains(kind.choice))
        throw Refusal::Invalid("body." + QString::fromStdString(kind.choice) + " is missing.");

    // Trials name their step "stepId", questions "questionStepId"; the shape has made sure that
    // one of them is there.
    const auto step = Catalog::StepById(body[body.contains("stepId") ? "stepId" : "questionStepId"], kind.stepType);
    // The body names no session. It follows from the step's assignment, so a step from an
    // assignment that the user was never given is reported as not found.
    const auto session = std::ranges::find(call.User().sessions, step.assignmentId, &Session::assignmentId);
    // Both digit-symbol kinds share one step type, so only the phase tells them apart: a step
    // whose phase is "Learning" fits the address ending in "/learning" and is refused at
    // "/retrieval".
    const bool isOtherPhase =
        step.type == "DigitSymbol" && !kind.path.endsWith(step.entry.at("phase").get<QString>(), Qt::CaseInsensitive);
    if (session == call.User().sessions.end() || isOtherPhase)
        throw Refusal::NotFound("step");

    // Only past the check above does the iterator point to a session.
    Store(call, *session, {.stepId = step.id, .answerNumber = body.value("answerNumber", QString())});
    return call.Ok(Receipt(kind, body, *session));
}

Reply SaveSessionSummary(const Call& call)
{
    call.Body(R"({"StepIdentifier": "int", "subjectHasBeenDistracted": "bool",
            "concentrationLevel": "VeryBad|Bad|Middling|Good|VeryGood",
            "performanceSelfAssessment": "VeryBad|Bad|Middling|Good|VeryGood",
            "visionTestResult?": "number", "deviceModel": "text", "deviceDiagonalSizeInCm": "number"})");
    // The empty Answer has step 0 and no answer number, so the path alone decides what is a
    // repeat: a session takes one summary, and a second gets its own error code.
    Store(call, call.UserSession(call.Id()), {}, "SessionSummaryAlreadyExists");
    return Call::Done();
}

Reply SaveVisionTestSummary(const Call& call)
{
    const Json body = call.Body(R"({"StepIdentifier": "int", "sessionId": "int", "subjectHadProblems": "bool",
            "subjectEvaluationProblem": "None|NotEnoughTime|SmallScreen|DarkScreen|NoClasses|Typo|BadView|Other",
            "visionTestResult": "number", "deviceModel": "text", "deviceDiagonalSizeInCm": "number"})");
    // The address is the same for all sessions here, but repeats are sought only within the
    // session that the body names, so each can have its own summary.
    Store(call, call.UserSession(body["sessionId"]), {});
    return Call::Done();
}

}

void AddAnswers(Router& router)
{
    // Each route keeps its own copy of the kind, because the table is gone once this loop ends.
    for (const AnswerKind& kind : AnswerKinds())
        router.Add("POST /api/v1/answers/" + kind.path, [kind](const Call& call) { return SaveAnswer(call, kind); });
    router.Add("POST /api/v1/Sessions/{id}/summary", SaveSessionSummary);
    router.Add("POST /api/v1/answers/paradigms/vision-test/summary", SaveVisionTestSummary);
}

}
