#pragma once

#include "exercise/run/queue/RequestsContainer.h"
#include "host/frames/Routine.h"

#include <functional>

namespace Quorvane::Veltaro {

class ExerciseDefinition;

/// Brings the answers stored before a restart back into the queue. Those of the assignment that the user data names
/// wait for it to be loaded again, at the retry pace while that fails, so that each finds its step and a resume knows
/// it done. The others go as they are, since each record carries its own route and body: those of an earlier
/// assignment, those whose step the assignment lacks, and those whose assignment the study has left meanwhile. Only
/// the backend's own refusal of the assignment, repeated, ends the wait: its answers then go as they are too, and
/// each one's own reply decides for it.
class StoredAnswersReload {
public:
    /// Asks for the assignment that the backend refuses in its own words, before its answers go as they are: about
    /// 15 s of asking, in case the refusal passes.
    static constexpr int REFUSED_ASSIGNMENT_TRIES = 6;

    struct Queue {
        /// The stored answers that the queue holds no delivery for yet.
        std::function<std::vector<PendingAnswer>()> storedButNotQueued;
        /// Queues one of them.
        std::function<void(PendingAnswer answer)> append;
        /// Tells of the backend's refusal of their assignment, once, before they go as they are.
        std::function<void(const Api::ErrorResponse& refusal)> tell;
    };

    /// Ends once every stored answer is queued.
    static Routine Run(Queue queue);

private:
    struct Attempt {
        /// The reply of a failed request for the assignment.
        std::optional<Api::ErrorResponse> failure;
        /// The assignment came, whatever came of its load.
        bool hasArrived = false;
    };

    static Routine LoadAssignment(int assignmentId, std::shared_ptr<Attempt> attempt);
    static void Apply(ExerciseDefinition& exercise, const std::vector<PendingAnswer>& answers, const Queue& queue);
};

}
