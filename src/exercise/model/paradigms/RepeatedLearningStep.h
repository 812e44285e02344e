/*
 * Declares the step for pictures that return over several runs, with the run as its variant.
 */
#pragma once

#include "exercise/model/paradigms/BaseMultiLevelParadigmStep.h"
#include "exercise/model/stimuli/Stimuli.h"
#include "rest/records/paradigms/RepeatedLearning.h"

namespace Quorvane::Veltaro {

/// Asks where two memorized pictures have changed, with the same pictures over several runs.
class RepeatedLearningStep : public BaseMultiLevelParadigmStep<RepeatedLearningStimulus,
                                 Api::RepeatedLearningStepResponse, Api::SaveRepeatedLearningAnswerRequest> {
public:
    static constexpr int RepeatedLearningLevelCount = 2;

    // The default argument makes this the default constructor too, so a step can be built before
    // its record is known.
    explicit RepeatedLearningStep(int levelCount = RepeatedLearningLevelCount);
    explicit RepeatedLearningStep(const Api::RepeatedLearningStepResponse& apiModel, bool showSame = false);

    ParadigmType Type() const override { return ParadigmType::RepeatedLearning; }
    void TriggerShow() override;

protected:
    ModelYield GetModelYield() override;
    int GetLevelCount(const Api::RepeatedLearningStepResponse&) const override { return RepeatedLearningLevelCount; }
    // Each run of a set is a use of its own: run values 0 and 1 of set 12 give variants 0 and 1.
    // The record must therefore have a run.
    int Variant() const override { return static_cast<int>(Required(Record().Run(), "Run")); }
};

}
