#pragma once

#include "exercise/run/queue/RequestsContainer.h"
#include "host/frames/Routine.h"

#include <functional>

namespace Quorvane::Veltaro {

class ExerciseDefinition;

/// Brings the answers stored before a restart back into the queue: it loads their assignment again, at the retry
/// pace while that fails, and gives each answer its step. It gives up on none: it ends when the study has moved on to
/// another assignment, whose queue then drops them.
class StoredAnswersReload {
public:
    static constexpr float REPLY_TIMEOUT = 10;

    struct Queue {
        /// The stored answers that the queue holds no delivery for yet.
        std::function<std::vector<PendingAnswer>()> storedButNotQueued;
        /// Queues one of them, for its assignment.
        std::function<void(PendingAnswer answer, int assignmentId)> append;
        /// Takes one off the disk, unsent.
        std::function<void(const PendingAnswer& answer)> remove;
    };

    /// Ends once every stored answer is queued or dropped, or their assignment is no longer the present one.
    /// `requests` must outlive it.
    static Routine Run(const RequestsContainer& requests, Queue queue);

private:
    static Routine LoadAssignment(int assignmentId, std::shared_ptr<std::optional<Api::ErrorResponse>> failure);
    static void Apply(ExerciseDefinition& exercise, const Queue& queue);
};

}
