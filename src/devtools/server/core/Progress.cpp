/*
 * Works out a session's progress by comparing its stored answers with its assignment's steps.
 * CountedSteps makes one flag for each counted step, in order; StepCount is the length of that
 * list and StepsProcessed the position of its last true flag. Nothing is cached, so new answers
 * show at the next call.
 */
#include "devtools/server/core/Progress.h"

#include "devtools/server/core/Catalog.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Veltaro::Server::Progress {

namespace {

const Answer* FindSummary(const Session& session, bool ofVisionTest)
{
    const auto found = std::ranges::find_if(session.answers, [&](const Answer& answer) {
        // A summary belongs to no single step and has step id 0. Its path tells the vision test's
        // summary from the self-evaluation.
        return answer.stepId == 0 && answer.path.contains("vision-test") == ofVisionTest;
    });
    return found == session.answers.end() ? nullptr : &*found;
}

bool IsComplete(const Session& session, const Catalog::Step& step)
{
    // For these steps a first answer alone is not enough.
    const bool hasTwoLevels = step.type == "RepeatedLearning" || step.entry.value("level", "") == "Level2";
    return std::ranges::any_of(session.answers, [&](const Answer& answer) {
        // Skipping ends a step at whichever level it is.
        return answer.stepId == step.id
            && (!hasTwoLevels || answer.answerNumber == "SecondAnswer"
                || ParseJson(answer.body.toUtf8()).at("stepStatus") == "Skipped");
    });
}

/// For each counted step, whether its answer is complete.
QList<bool> CountedSteps(const Session& session)
{
    QList<bool> complete;
    qsizetype visionTestEnd = 0;
    bool hasSelfEvaluation = false;
    for (const Catalog::Step& step : Catalog::Steps(session.assignmentId)) {
        if (step.entry.contains("page"))
            continue;
        complete += IsComplete(session, step);
        if (step.type == "VisionTest")
            visionTestEnd = complete.size();
        else if (step.entry.contains("paradigm"))
            hasSelfEvaluation = true;
    }
    // With two vision tests and then a question, the flags are 0, 1 and 2. The summary goes in at
    // 2 and moves the question to 3.
    if (visionTestEnd > 0)
        complete.insert(visionTestEnd, FindSummary(session, true) != nullptr);
    if (hasSelfEvaluation)
        complete += Summary(session) != nullptr;
    return complete;
}

}

int StepsProcessed(const Session& session)
{
    // Gaps before the last complete step count as processed: true, false, true, false gives 2 + 1
    // = 3. With no complete step lastIndexOf returns -1, and the result is 0.
    return static_cast<int>(CountedSteps(session).lastIndexOf(true) + 1);
}

int StepCount(const Session& session)
{
    return static_cast<int>(CountedSteps(session).size());
}

const Answer* Summary(const Session& session)
{
    return FindSummary(session, false);
}

}
