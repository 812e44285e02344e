/*
 * Guards access to an answer queue that it does not own, and registers the answer records when the
 * host is initialized.
 */
#include "exercise/model/ExerciseHost.h"

#include "exercise/model/answers/AnswerRecords.h"

namespace Quorvane::Veltaro {

IAnswerQueue& ExerciseHost::AnswerQueue() const
{
    // The raw pointer does not show that its queue is gone, so the owner is asked before each use.
    if (!_queue || !_queueOwner.IsAlive())
        throw InvalidOperationException("There is no answer queue.");
    return *_queue;
}

int ExerciseHost::WaitingProcessedStepsOf(int assignmentId) const
{
    return _queue && _queueOwner.IsAlive() ? _queue->ProcessedStepsOf(assignmentId) : 0;
}

void ExerciseHost::SetAnswerQueue(Owner owner, IAnswerQueue* queue)
{
    _queueOwner = std::move(owner);
    _queue = queue;
}

void ExerciseHost::Initialize()
{
    AnswerRecords::Register();
}

}
