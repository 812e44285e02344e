#pragma once

#include "exercise/model/answers/DeliveryHistory.h"
#include "rest/client/calls/OperationCall.h"
#include "rest/records/core/StepAnswer.h"

namespace Quorvane::Veltaro {

/// One answer record on its way to the backend. It can be stored, sent and counted without its exercise.
struct PendingAnswer {
    /// Null for a step that uploads nothing but counts in its turn. Such an entry need not be stored.
    Api::StepAnswerPtr record;
    /// The running session when the answer was given.
    int sessionId = -1;
    /// Its assignment. 0 where it is not known yet: answers stored before it was kept with each of them belong to the
    /// assignment of the whole store.
    int assignmentId = 0;
    /// Only with the last record of a step: the number of processed steps once the backend has it.
    std::optional<int> processedSteps;
    /// Only with the last record of a step, and not after Restore.
    std::weak_ptr<IAnswerStep> step;
    /// What it met on its way so far. Stored, so that a restart does not start it again.
    DeliveryHistory history;

    /// -1 without a record.
    int StepIdentifier() const { return record ? record->StepIdentifier() : -1; }

    /// Posts the record to its endpoint. Where there is nothing to upload, `onSuccess` is called at once. It hears
    /// what the delivery means: one whose body cannot be used is no delivery.
    void Send(Api::Callback<Api::ReplyOutcome> onSuccess, Api::Callback<Api::ErrorResponse> onFail) const;

    /// For when the backend has the record: marks its step as answered and raises the stored count of processed
    /// steps. Since that count is raised to a value and not by one, neither a second reply nor a count that the
    /// backend has sent meanwhile makes a step count twice.
    void Confirm() const;

    /// The stored form of the record, with the numbers as members "$sessionId", "$assignmentId", "$processedSteps",
    /// and of its history "$faults", "$outOfTheWay" and "$refusals", each only where it is not 0 or false.
    Api::JsonValue Store() const;
    /// Raises FormatException.
    static PendingAnswer Restore(const Api::JsonValue& stored);
};

}
