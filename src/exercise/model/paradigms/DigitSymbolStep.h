#pragma once

#include "exercise/model/paradigms/BaseParadigmStep.h"
#include "exercise/model/stimuli/DigitSymbolStimulus.h"

namespace Quorvane::Veltaro {

/// Learning: the symbols of digits are drawn until the time is over. Retrieval: each symbol is given its digit.
class DigitSymbolStep
    : public BaseParadigmStep<DigitSymbolStimulus, Api::DigitSymbolStepResponse, Api::ISaveDigitSymbolAnswerRequest> {
public:
    using BaseParadigmStep::BaseParadigmStep;

    ParadigmType Type() const override { return ParadigmType::DigitSymbol; }
    bool IsSameTypeAs(const IParadigmStep& other) const override;
    /// A learning step first takes another symbol. Raises InvalidOperationException without a phase.
    void TriggerShow() override;
    /// A record of the other phase is logged and not sent, and the step counts as answered.
    void AnswerRaw(Api::StepAnswerPtr answer) override;

    /// Both are false without a phase, with an error line.
    bool IsLearning() const { return HasPhase(Api::Enums::Phase::Learning); }
    bool IsRetrieval() const { return HasPhase(Api::Enums::Phase::Retrieval); }
    /// Null unless the selector is a DigitSymbolStimulusSelector.
    SetPtr<DigitSymbolStimulus> StimuliSet() const;
    /// Replaces Stimulus.
    void NextSymbol();

protected:
    ModelYield GetModelYield() override;
    void ApplyApiModelData(const Api::DigitSymbolStepResponse& apiModel) override;
    ImageList ImagesOf(const DigitSymbolStimulus&) const override { return {}; }

private:
    bool HasPhase(Api::Enums::Phase phase) const;
    void Refuse(const char* reason);
};

}
