#pragma once

#include "exercise/model/steps/BaseStep.h"
#include "host/core/Signal.h"

namespace Quorvane::Veltaro {

struct CustomStepModel { };

/// A step that is whatever its handlers make of it.
class CustomStep : public BaseStep<CustomStepModel> {
public:
    void TriggerShow() override { ShowStepCallback(); }

    Signal<> ShowStepCallback;
};

}
