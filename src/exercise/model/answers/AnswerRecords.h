#pragma once

#include "exercise/model/answers/PendingAnswer.h"

/// The table of all answer records: the kind of step that each belongs to, and the endpoint that takes it.
namespace Quorvane::Veltaro::AnswerRecords {

/// Makes them known to IStepAnswerRequest. ExerciseHost and PendingAnswer see to it.
void Register();

/// A summary of a session or of a vision test, which answers no numbered step.
bool IsSummary(const Api::IStepAnswerRequest& record);

/// `sessionId` is the address of a session summary. `onSuccess` hears what the delivery means: one whose body cannot
/// be used is no delivery.
void Send(const Api::IStepAnswerRequest& record, int sessionId, Api::Callback<Api::ReplyOutcome> onSuccess,
    Api::Callback<Api::ErrorResponse> onFail);

}
