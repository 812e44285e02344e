#pragma once

#include "exercise/model/answers/PendingAnswer.h"
#include "rest/records/core/Record.h"

namespace Quorvane::Veltaro {

namespace Api {
/// An answer as the backend refused it: the record in its stored form, with what the backend said.
VELTARO_RECORD(SetAsideAnswer, (AssignmentId, int), (StepId, int), (Status, int), (ErrorCodes, List<QString>),
    (RefusedAt, DateTimeOffset), (Answer, JsonValue))
}

/// The answers that the backend refused for good, kept encrypted in the logged-in user's settings, out of the way of
/// the queue. The app never sends them again: they wait there for whoever must recover them.
class SetAsideAnswers {
public:
    /// Adds one to those kept. False when it could not be written; the settings then keep it for their next write.
    static bool Keep(const PendingAnswer& answer, int assignmentId, int status, const QStringList& errorCodes);
    /// Oldest first.
    static std::vector<Api::SetAsideAnswer> Load();
    /// The count of processed steps that the answers set aside of the assignment reach, as if the backend had them:
    /// their steps count as done. 0 without any.
    static int ProcessedStepsOf(int assignmentId);
};

}
