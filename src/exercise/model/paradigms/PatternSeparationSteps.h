/*
 * Declares a learning step that works with the backend and a retrieval step that stays on the
 * device. The base template asks for a record type and an answer type, so the retrieval step
 * brings two small ones of its own. Both steps use the same stimulus class, each in its own way.
 */
#pragma once

#include "exercise/model/paradigms/BaseMultiLevelParadigmStep.h"
#include "exercise/model/stimuli/Stimuli.h"
#include "rest/records/paradigms/PatternSeparation.h"

namespace Quorvane::Veltaro {

/// Asks where one or two memorized pictures have changed.
class PatternSeparationLearningStep : public BaseMultiLevelParadigmStep<PatternSeparationStimulus,
                                          Api::PatternSeparationStepResponse, Api::SavePatternSeparationAnswerRequest> {
public:
    PatternSeparationLearningStep();
    explicit PatternSeparationLearningStep(const Api::PatternSeparationStepResponse& apiModel, bool showSame = false);

    ParadigmType Type() const override;
    void TriggerShow() override;
    /// The stimulus's display mode goes before the selector's setting.
    bool IsSameImage(int level) const override;

protected:
    ModelYield GetModelYield() override;
    int GetLevelCount(const Api::PatternSeparationStepResponse& apiModel) const override;
    bool CanShow(const PatternSeparationStimulus& stimulus) const override;
    // Follows Type, so the two levels of one set count as separate uses: 0 for level 1, and 1 for
    // level 2 or a step without a record.
    int Variant() const override { return Type() == ParadigmType::PatternSeparationLevel1 ? 0 : 1; }
};

// Made on the device and not downloaded.
struct DummyPatternSeparationRetrievalApiModel {
    TimeSpan AnswerTime;
    QString SelectorId;
};

namespace Api {

/// It stays on the device.
struct DummyPatternSeparationRetrievalAnswerModel : StepAnswer<DummyPatternSeparationRetrievalAnswerModel> {
    // There is no backend step whose id could be given, so the answer carries -1.
    int StepIdentifier() const override { return -1; }

    VELTARO_MEMBERS(DummyPatternSeparationRetrievalAnswerModel)
};

}

/// Asks whether a picture has been seen before. The backend knows no such step.
class PatternSeparationRetrievalStep
    : public BaseRetrievalStep<PatternSeparationStimulus, DummyPatternSeparationRetrievalApiModel,
          Api::DummyPatternSeparationRetrievalAnswerModel> {
public:
    explicit PatternSeparationRetrievalStep(DummyPatternSeparationRetrievalApiModel apiModel = {TimeSpan(0, 0, 5)});

    ParadigmType Type() const override { return ParadigmType::PatternSeparationRetrieval; }
    void TriggerShow() override;

protected:
    ModelYield GetModelYield() override;
    // VersionA is enough, as the question is whether the picture was seen, not what changed in it.
    ImageList ImagesOf(const PatternSeparationStimulus& stimulus) const override { return {stimulus.VersionA}; }
    bool UsesQueue() const override { return false; }
};

}
