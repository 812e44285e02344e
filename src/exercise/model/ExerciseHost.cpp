#include "exercise/model/ExerciseHost.h"

#include "exercise/model/answers/AnswerRecords.h"

namespace Quorvane::Veltaro {

IAnswerQueue& ExerciseHost::AnswerQueue() const
{
    if (!_queue || !_queueOwner.IsAlive())
        throw InvalidOperationException("There is no answer queue.");
    return *_queue;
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
