#pragma once

#include "exercise/model/answers/PendingAnswer.h"

namespace Quorvane::Veltaro {

/// Takes the answers of the steps, keeps them, and delivers them in the order given.
class IAnswerQueue {
public:
    virtual ~IAnswerQueue() = default;

    /// Called once for each record. Training and vision-test steps never call it.
    virtual void Enqueue(PendingAnswer answer) = 0;
    /// The count of processed steps that the answers of the assignment which still wait for the backend reach: their
    /// steps have been answered, and a resume must not ask them again. 0 without any.
    virtual int ProcessedStepsOf(int /*assignmentId*/) const { return 0; }
};

}
