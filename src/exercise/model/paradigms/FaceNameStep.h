/*
 * Declares one step class for both phases of the face-name trial, with a setting for each phase of
 * which only one comes into use.
 */
#pragma once

#include "exercise/model/paradigms/BaseParadigmStep.h"
#include "exercise/model/stimuli/Stimuli.h"
#include "rest/records/paradigms/FaceName.h"

namespace Quorvane::Veltaro {

/// Learning: a face is shown with its name, for the memorization time. Retrieval: the name is chosen from two.
class FaceNameStep
    : public BaseParadigmStep<FaceNameStimulus, Api::FaceNameStepResponse, Api::SaveFaceNameAnswerRequest> {
public:
    using BaseParadigmStep::BaseParadigmStep;

    ParadigmType Type() const override { return ParadigmType::FaceName; }
    bool IsSameTypeAs(const IParadigmStep& other) const override;
    void TriggerShow() override;
    /// Ends a learning step, which uploads nothing.
    void AnswerWithoutRecord() { HandIn(nullptr); }
    void AnswerRaw(Api::StepAnswerPtr answer) override;

    // Without a record this is false, and the step acts as a retrieval step.
    bool IsLearning() const { return ApiModel() && ApiModel()->Phase() == Api::Enums::Phase::Learning; }
    TimeSpan MemorizationTime() const { return _memorizationTime.Value; }
    // Overridden on retrieval steps only. The reference points into this step and must not outlive
    // it.
    const QString& DistractionName() const { return _distraction.Name; }
    int DistractionNameId() const { return _distraction.NameId; }

protected:
    ModelYield GetModelYield() override;
    void ApplySettings(const StimulusData<FaceNameStimulus>& data) override;
    ImageList ImagesOf(const FaceNameStimulus& stimulus) const override { return {stimulus.Portrait}; }
    int Variant() const override;

private:
    // Four seconds unless the stimulus data brings another time; it also becomes the answer time
    // of a learning step.
    MemorizationTimeSetting _memorizationTime{{TimeSpan(0, 0, 4)}};
    FaceNameDistractionSetting _distraction;
};

}
