/*
 * Follows an account's sessions from the next one due to the results of those finished.
 * ChangeState moves a session along and stamps its dates, SavePause adds breaks, and the other
 * handlers only read. Scores and statistics are not stored but worked out on request from the
 * answers' JSON bodies, with ShareCorrect as the common basis. NextSession is also there for other
 * routes that tell the app what comes next.
 */
#include "devtools/server/core/Catalog.h"
#include "devtools/server/core/Progress.h"
#include "devtools/server/core/Refusal.h"
#include "devtools/server/routes/Routes.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Veltaro::Server::Routes {

namespace {

// Writes days only when there are some: 3600 gives "01:00:00" and 90061 gives "1.01:01:01". The
// seconds must not be negative.
QString SpanText(qint64 seconds)
{
    constexpr qint64 Day = 24 * 60 * 60;
    const QString days = seconds >= Day ? QString::number(seconds / Day) + '.' : QString();
    // A QTime wraps at midnight, which is why whole days are split off before.
    return days + QTime(0, 0).addSecs(static_cast<int>(seconds % Day)).toString("hh:mm:ss");
}

Reply ChangeState(const Call& call)
{
    const QString state = call.Body(R"({"state": "Active|Finished"})")["state"];
    Session& session = call.UserSession(call.Id());
    // A finished session cannot be reopened, but finishing it again is accepted and changes
    // nothing.
    if (session.state == "Finished" && state == "Active")
        throw Refusal(400, "SessionAlreadyFinished", "This assignment is already finished.");

    const QDateTime now = QDateTime::currentDateTimeUtc();
    // This also holds for a session that goes straight from Scheduled to Finished, so it has a
    // start date too.
    if (session.state == "Scheduled")
        session.startDate = now;
    // Compared with the old state, so a repeated "Finished" keeps the first end date. The steps
    // are counted while the session still has its old state, hence before the assignment below.
    if (session.state != state && state == "Finished") {
        session.endDate = now;
        session.stepsProcessedAtEnd = Progress::StepsProcessed(session);
    }
    session.state = state;
    return call.Ok({{"id", session.id}, {"state", state}, {"scheduledOn", session.scheduledOn},
        {"startDate", session.startDate}, {"endDate", session.endDate}});
}

Reply SavePause(const Call& call)
{
    const Json body = call.Body(R"({"sessionId": "int", "duration": "span"})");
    Session& session = call.UserSession(body["sessionId"]);
    session.pauses.push_back(body["duration"]);
    // The id is the size after adding, so a session's first pause is 1. The end date is the time
    // of this request and is not kept.
    return call.Ok(
        {{"id", session.pauses.size()}, {"sessionId", session.id}, {"endDate", QDateTime::currentDateTimeUtc()}});
}

Reply GetReady(const Call& call)
{
    // With no session left the reply is that of Done, not a JSON null.
    return call.User().NextSession() ? call.Ok(NextSession(call.User())) : Call::Done();
}

Reply GetPast(const Call& call)
{
    Json list = Json::array();
    for (const Session& session : call.User().sessions) {
        if (session.state != "Finished")
            continue;
        // Past sessions have no category for repeated learning.
        const QString category = Catalog::Assignment(session.assignmentId).at("category");
        list.push_back({{"sessionId", session.id}, {"startDate", session.startDate},
            {"category", category == "RepeatedLearning" ? "None" : category}});
    }
    return call.Ok(list);
}

/// Of the trials that have one right answer. Absent without any.
std::optional<double> ShareCorrect(const Session& session)
{
    int trials = 0;
    int correct = 0;
    for (const Answer& answer : session.answers) {
        const Json body = ParseJson(answer.body.toUtf8());
        if (body.contains("expectedAnswer")) {
            ++trials;
            // A trial without an answer compares as null and so counts as a trial that was not
            // correct.
            correct += body.value("answer", Json()) == body["expectedAnswer"];
        } else if (body.contains("distractorNameId")) {
            ++trials;
            // Here a trial is right when a name was chosen and it is not the distractor. Choosing
            // none is wrong.
            correct += body.contains("selectedNameId") && body["selectedNameId"] != body["distractorNameId"];
        }
    }
    // Three right out of four give 0.75. The factor 1.0 keeps the division from being one of
    // integers, and the empty result sets "no trials" apart from "none right".
    return trials > 0 ? std::optional(1.0 * correct / trials) : std::nullopt;
}

Reply GetPerformance(const Call& call)
{
    const Session& session = call.UserSession(call.Id());
    const Json& assignment = Catalog::Assignment(session.assignmentId);
    const auto share = ShareCorrect(session);
    // Both are needed for a score: trials to judge, and an assignment that says how to scale them.
    if (!share || !assignment.contains("score"))
        return call.Ok({{"sessionId", session.id}, {"paradigm", "None"}});
    const Json& rule = assignment["score"];
    // The share runs from worst to best, and worst may be the larger number: from 10 to 2, a share
    // of 0.75 gives 4.
    return call.Ok({{"sessionId", session.id}, {"paradigm", rule.at("paradigm")},
        {"score", std::lerp(rule.at("worst").get<double>(), rule.at("best").get<double>(), *share)}});
}

QString AnswerText(const Json& answer, const Json& question)
{
    if (answer.is_number())
        return QString::number(answer.get<double>());
    if (answer.is_array()) {
        QStringList choices;
        for (const Json& choice : answer)
            choices += choice.at("text").get<QString>();
        return choices.join(", ");
    }
    if (question.at("answerType") != "DateTime")
        return answer;
    // As the participant entered it, whatever the offset.
    const bool hasTime = question.at("answerSettings").at("presentationType") == "DateTime";
    // The flag serves as the index of the last part to keep: 0 leaves the date, 1 the time as
    // well. The second cut stops after the minutes, so T14:30:00+02:00 ends up as 14:30 and the
    // offset is gone.
    return answer.get<QString>().section('T', 0, hasTime).section(':', 0, 1).replace('T', ' ');
}

Reply GetStatistics(const Call& call)
{
    const Session& session = call.UserSession(call.Id());
    Json statistics{{"assignmentId", session.assignmentId}, {"questionAnswers", Json::array()}};
    for (const Answer& answer : session.answers) {
        const Json body = ParseJson(answer.body.toUtf8());
        if (body.contains("questionStepId")) {
            const Json& question = Catalog::Question(Catalog::StepById(answer.stepId).entry.at("question"));
            // The answer is read only for an answered step. Otherwise the question is still
            // listed, with an empty text.
            const QString text = body["stepStatus"] == "Answered" ? AnswerText(body["answer"], question) : "";
            statistics["questionAnswers"].push_back({{"questionText", question.at("text")}, {"answerText", text}});
        }
    }
    // The member is left out, rather than 0, when no trial could be judged.
    if (const auto share = ShareCorrect(session))
        statistics["correctAnswersPercent"] = 100 * *share;
    if (const Answer* summary = Progress::Summary(session)) {
        statistics.update(Pick(ParseJson(summary->body.toUtf8()),
            {"subjectHasBeenDistracted", "concentrationLevel", "performanceSelfAssessment"}));
    }
    return call.Ok(statistics);
}

}

Json NextSession(Account& account)
{
    const Session* session = account.NextSession();
    if (!session)
        return nullptr;
    // A session that is already due would give a negative time, which SpanText cannot write, so it
    // becomes 0.
    const qint64 milliseconds = std::max(qint64(0), QDateTime::currentDateTimeUtc().msecsTo(session->scheduledOn));
    // The wait is rounded up to whole seconds: 1500 ms become 2 s and 1 ms becomes 1 s, so the app
    // is not told zero while time remains.
    return {{"assignmentId", session->assignmentId}, {"sessionId", session->id}, {"sessionState", session->state},
        {"scheduledDate", session->scheduledOn}, {"startsIn", SpanText((milliseconds + 999) / 1000)},
        {"stepsProcessed", Progress::StepsProcessed(*session)}};
}

void AddSessions(Router& router)
{
    router.Add("PUT /api/v1/Sessions/{id}", ChangeState);
    router.Add("POST /api/v1/Sessions/pauses", SavePause);
    router.Add("GET /api/v1/Sessions/ready", GetReady);
    router.Add("GET /api/v1/Sessions/past", GetPast);
    router.Add("GET /api/v1/Sessions/{id}/subject-performance", GetPerformance);
    router.Add("GET /api/v1/Sessions/{id}/statistics", GetStatistics);
}

}
