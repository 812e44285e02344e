/*
 * Declares the pattern-completion step, which keeps the same settings in both phases and reads its
 * phase from the record on each call.
 */
#pragma once

#include "exercise/model/paradigms/BaseParadigmStep.h"
#include "exercise/model/stimuli/Stimuli.h"
#include "rest/records/paradigms/PatternCompletion.h"

namespace Quorvane::Veltaro {

/// Asks which of three objects stood at a marked place of a room.
class PatternCompletionStep : public BaseParadigmStep<PatternCompletionStimulus, Api::PatternCompletionStepResponse,
                                  Api::SavePatternCompletionAnswerRequest> {
public:
    using BaseParadigmStep::BaseParadigmStep;

    ParadigmType Type() const override { return ParadigmType::PatternCompletion; }
    bool IsSameTypeAs(const IParadigmStep& other) const override;
    void TriggerShow() override;

    /// Without a phase it is a retrieval step.
    bool IsLearning() const { return Phase() == Api::Enums::Phase::Learning; }
    TimeSpan MemorizationTime() const { return _memorizationTime.Value; }
    TimeSpan DistractionTime() const { return _distractionTime.Value; }
    PatternCompletionQuestion AskedObject() const { return _question.AskedObject; }
    /// The object that was not in the room.
    const ImageInfoPtr& ObjectC() const;

protected:
    ModelYield GetModelYield() override;
    void ApplySettings(const StimulusData<PatternCompletionStimulus>& data) override;
    ImageList ImagesOf(const PatternCompletionStimulus& stimulus) const override;
    // Keeps the two uses of one set apart: set 12 has variant 0 when it is learned and variant 1
    // when it is retrieved.
    int Variant() const override { return IsLearning() ? 0 : 1; }

private:
    // Empty without a record, and also when the record itself has no phase.
    std::optional<Api::Enums::Phase> Phase() const { return ApiModel() ? ApiModel()->Phase() : std::nullopt; }

    // This default of 10 seconds and the half second below hold until ApplySettings finds
    // replacements in the stimulus data.
    MemorizationTimeSetting _memorizationTime{{TimeSpan(0, 0, 10)}};
    DistractionTimeSetting _distractionTime{{TimeSpan::FromMilliseconds(500)}};
    PatternCompletionQuestionSetting _question;
};

}
