#pragma once

#include "exercise/model/steps/BaseStep.h"

namespace Quorvane::Veltaro {

/// The texts are translated already.
struct DummyShortPauseStepApi {
    QString ProgressText;
    int SecondsToWait = 0;
    QString InfoText;
    QString ContinueText;
};

/// A countdown before a task, or a breather within one.
class ShortPauseStep : public BaseStep<DummyShortPauseStepApi> {
public:
    explicit ShortPauseStep(DummyShortPauseStepApi model)
        : BaseStep(std::move(model))
    {
    }

    void TriggerShow() override;

protected:
    ModelYield GetModelYield() override;
};

}
