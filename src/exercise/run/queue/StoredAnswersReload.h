#pragma once

#include "exercise/run/queue/RequestsContainer.h"
#include "host/frames/Routine.h"

#include <functional>

namespace Quorvane::Veltaro {

class ExerciseDefinition;

/// Brings the answers stored before a restart back into the queue: it loads their assignment again, at the retry
/// pace while that fails, and gives each answer its step. Answers whose assignment the backend no longer has are set
/// aside, so that home does not wait for them for ever.
class StoredAnswersReload {
public:
    /// Refusals of the assignment of stored answers, over at least the given time, before those answers are set
    /// aside: its step numbers are gone, and no later try brings them back.
    static constexpr int REFUSED_TRIES = 5;
    static constexpr double REFUSED_SECONDS = 120;
    static constexpr float REPLY_TIMEOUT = 10;

    struct Queue {
        /// The stored answers that the queue holds no delivery for yet.
        std::function<std::vector<PendingAnswer>()> storedButNotQueued;
        /// Queues one of them, for its assignment.
        std::function<void(PendingAnswer answer, int assignmentId)> append;
        /// Takes one off the disk, unsent.
        std::function<void(const PendingAnswer& answer)> remove;
        std::function<void()> changed;
    };

    /// Ends once every stored answer is queued, dropped or set aside. `requests` must outlive it.
    static Routine Run(const RequestsContainer& requests, Queue queue);

private:
    static Routine LoadAssignment(int assignmentId, std::shared_ptr<std::optional<Api::ErrorResponse>> failure);
    static void Apply(ExerciseDefinition& exercise, const Queue& queue);
    static void SetAside(const RequestsContainer& requests, const Queue& queue, const Api::ErrorResponse& refusal);
};

}
