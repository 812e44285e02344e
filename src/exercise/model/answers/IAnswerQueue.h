#pragma once

#include "exercise/model/answers/PendingAnswer.h"

namespace Quorvane::Veltaro {

/// Takes the answers of the steps, keeps them, and delivers them in the order given.
class IAnswerQueue {
public:
    virtual ~IAnswerQueue() = default;

    /// Called once for each record. Training and vision-test steps never call it.
    virtual void Enqueue(PendingAnswer answer) = 0;
};

}
