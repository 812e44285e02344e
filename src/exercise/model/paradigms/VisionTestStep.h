/*
 * Declares the vision-test step, whose one setting decides whether the two pictures shown are the
 * same.
 */
#pragma once

#include "exercise/model/paradigms/BaseParadigmStep.h"
#include "exercise/model/stimuli/Stimuli.h"
#include "rest/records/paradigms/VisionTest.h"

namespace Quorvane::Veltaro {

/// Asks where two pictures differ that are shown together. Only the summary of all these steps is uploaded.
class VisionTestStep
    : public BaseParadigmStep<VisionTestStimulus, Api::VisionTestStepResponse, Api::SaveVisionTestAnswerRequest> {
public:
    VisionTestStep() = default;
    // isSame is only the starting value; ApplySettings can replace it with the one from the
    // stimulus data.
    explicit VisionTestStep(const Api::VisionTestStepResponse& apiModel, bool isSame = false);

    ParadigmType Type() const override { return ParadigmType::VisionTest; }
    void TriggerShow() override;

    const IsSameImageSetting& Setting() const { return _setting; }
    bool IsSameImage() const { return _setting.IsSame; }

protected:
    ModelYield GetModelYield() override;
    void ApplySettings(const StimulusData<VisionTestStimulus>& data) override { data.TryOverrideSetting(_setting); }
    ImageList ImagesOf(const VisionTestStimulus& stimulus) const override;
    // Off here as in PatternSeparationRetrievalStep: neither step uploads an answer of its own.
    bool UsesQueue() const override { return false; }

private:
    IsSameImageSetting _setting;
};

}
