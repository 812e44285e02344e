/*
 * Takes in a step's record and either marks the step answered at once or passes the record to the
 * answer queue. The last record closes the step to further queueing.
 */
#include "exercise/model/steps/IAnswerStep.h"

#include "app/settings/Settings.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/ExerciseHost.h"
#include "foundation/logging/LogExtensions.h"
#include "host/core/TypeName.h"

namespace Quorvane::Veltaro {

void IAnswerStep::HandIn(Api::StepAnswerPtr record)
{
    // Kept before the checks, so RawAnswerModel returns even a record that goes no further. Steps
    // that store nothing count as answered and stop below.
    _record = std::move(record);
    if (IsAnswered() || _hasQueuedLastRecord)
        return;
    if (!UsesQueue()) {
        _isAnswered = true;
        return;
    }

    IAnswerQueue& queue = ExerciseHost::Instance().AnswerQueue();
    PendingAnswer answer{_record, Settings::Exercise().PreviousSessionId()};
    if (IsLastRecord()) {
        _hasQueuedLastRecord = true;
        answer.step = Shared(this);
        if (const ExercisePtr exercise = ExerciseDefinition::Current())
            answer.processedSteps = exercise->ProcessedStepsAfter(*this);
    }
    // Set before Enqueue, so that a change made to the flag during that call would stand.
    _isQueued = true;
    queue.Enqueue(std::move(answer));
}

bool IAnswerStep::UsesQueue() const
{
    return !ExerciseHost::Instance().IsTestScene();
}

void IAnswerStep::LogWrongType(const Api::StepAnswerPtr& answer) const
{
    // A null answer gets here as well, since its cast in AnswerRaw fails.
    LogErrorFormat(this, "Wrong answer type passed. Expected: {0} - Was: {1}", ShortTypeName(AnswerModelType()),
        answer ? answer->ClassName() : "null");
}

}
