/*
 * Sends one answer, confirms it, and converts it to and from the JSON that survives a restart.
 * Store and Restore mirror each other: the record's own members, the numbers and the history all
 * share one object.
 */
#include "exercise/model/answers/PendingAnswer.h"

#include "app/settings/Settings.h"
#include "exercise/model/answers/AnswerRecords.h"
#include "exercise/model/steps/IAnswerStep.h"
#include "foundation/logging/LogExtensions.h"

namespace Quorvane::Veltaro {

namespace Api {
namespace {

VELTARO_RECORD(StoredNumbers, (SessionId, int, Key("$sessionId")), (AssignmentId, int, Key("$assignmentId")),
    (ProcessedSteps, int, Key("$processedSteps")))

}
}

void PendingAnswer::Send(Api::Callback<Api::ReplyOutcome> onSuccess, Api::Callback<Api::ErrorResponse> onFail) const
{
    if (record)
        AnswerRecords::Send(*record, sessionId, std::move(onSuccess), std::move(onFail));
    else if (onSuccess)
        onSuccess(Api::ReplyOutcome(200));
}

void PendingAnswer::Confirm() const
{
    // The step is held weakly, so it may be gone, and after Restore it is never set. Then only the
    // stored count is raised.
    if (const auto answered = step.lock()) {
        answered->SetIsAnswered(true);
        answered->SetIsQueued(false);
    }
    // The answer has arrived all the same. A resume from the count before repeats a step, which is sent again.
    TryOnDisk("PendingAnswer", "The count of processed steps could not be stored.", [this] {
        // An empty optional is never greater than the stored count, so an answer without a count
        // changes nothing. With 7 stored, a late 5 is ignored and an 8 is written.
        if (processedSteps > Settings::Exercise().ProcessedAnswerSteps())
            Settings::Exercise().SetProcessedAnswerSteps(*processedSteps);
    });
}

Api::JsonValue PendingAnswer::Store() const
{
    if (!record)
        throw InvalidOperationException("There is no record to store.");
    // An assignment id of 0 is left out and comes back as 0 through the default in Restore.
    const Api::JsonValue numbers = Api::JsonValue::Parse(Api::Json::Write(
        Api::StoredNumbers(sessionId, assignmentId ? std::optional(assignmentId) : std::nullopt, processedSteps)));
    return history.Beside(record->Store().With(numbers));
}

PendingAnswer PendingAnswer::Restore(const Api::JsonValue& stored)
{
    // Must come first: the record can be rebuilt only once its type is known to
    // IStepAnswerRequest.
    AnswerRecords::Register();
    Api::StepAnswerPtr record = Api::IStepAnswerRequest::Restore(stored);
    const Api::StoredNumbers numbers = Api::Json::Read<Api::StoredNumbers>(stored.Json()).value();
    return {.record = std::move(record),
        .sessionId = numbers.SessionId().value_or(-1),
        .assignmentId = numbers.AssignmentId().value_or(0),
        .processedSteps = numbers.ProcessedSteps(),
        .history = DeliveryHistory::Of(stored.Json())};
}

}
