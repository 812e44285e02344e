#pragma once

#include "exercise/model/paradigms/BaseParadigmStep.h"
#include "exercise/model/stimuli/Stimuli.h"
#include "rest/records/paradigms/Fade.h"

namespace Quorvane::Veltaro {

/// Asks whether a scene is inside or outside.
class FadeLearningStep
    : public BaseParadigmStep<FadeStimulus, Api::FadeStepResponse, Api::SaveLearningFadeAnswerRequest> {
public:
    FadeLearningStep() = default;
    /// For training and the developer scenes.
    explicit FadeLearningStep(const Api::FadeStepResponse& apiModel);

    ParadigmType Type() const override { return ParadigmType::FadeLearning; }
    void TriggerShow() override;

protected:
    ModelYield GetModelYield() override;
    ImageList ImagesOf(const FadeStimulus& stimulus) const override { return {stimulus.Image}; }
};

/// Asks whether a scene was among those of the learning steps.
class FadeRetrievalStep
    : public BaseRetrievalStep<FadeStimulus, Api::FadeStepResponse, Api::SaveRetrievalFadeAnswerRequest> {
public:
    using BaseRetrievalStep::BaseRetrievalStep;

    ParadigmType Type() const override { return ParadigmType::FadeRetrieval; }
    void TriggerShow() override;

protected:
    ModelYield GetModelYield() override;
    ImageList ImagesOf(const FadeStimulus& stimulus) const override { return {stimulus.Image}; }
    int Variant() const override { return 1; }
};

}
