/*
 * Steers a face-name trial by the phase in its record: learning and retrieval differ in the event
 * that shows them, the settings they take, the way they end and the variant they report.
 */
#include "exercise/model/paradigms/FaceNameStep.h"

#include "exercise/model/events/ParadigmArgs.h"
#include "foundation/events/EventManager.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/paradigms/FaceNameStepsApi.h"

namespace Quorvane::Veltaro {

bool FaceNameStep::IsSameTypeAs(const IParadigmStep& other) const
{
    const auto* sibling = dynamic_cast<const FaceNameStep*>(&other);
    return sibling && sibling->IsLearning() == IsLearning();
}

void FaceNameStep::TriggerShow()
{
    if (IsLearning())
        Broadcast(this, ParadigmEvents::FaceNameLearningStepRequested, FaceNameLearningRequestArgs(Shared(this)));
    else
        Broadcast(this, ParadigmEvents::FaceNameRetrievalStepRequested, FaceNameRetrievalRequestArgs(Shared(this)));
}

void FaceNameStep::AnswerRaw(Api::StepAnswerPtr answer)
{
    if (IsLearning())
        AnswerWithoutRecord();
    else
        BaseParadigmStep::AnswerRaw(std::move(answer));
}

auto FaceNameStep::GetModelYield() -> ModelYield
{
    return Api::Swagger::FaceNameStepsApi().ApiV1ParadigmsFaceNameStepsByIdGetYield(StepId());
}

void FaceNameStep::ApplySettings(const StimulusData<FaceNameStimulus>& data)
{
    if (IsLearning()) {
        data.TryOverrideSetting(_memorizationTime);
        // Must follow the override: a learning step then ends with the memorization time, 4
        // seconds by default, not with the 5 set in IParadigmStep.
        _answerTime.Value = _memorizationTime.Value;
    } else {
        data.TryOverrideSetting(_distraction);
    }
}

int FaceNameStep::Variant() const
{
    // Learning takes 0, so the runs are moved up by one: run value 0 gives 1.
    return IsLearning() ? 0 : 1 + static_cast<int>(Required(Record().RunNumber(), "RunNumber"));
}

}
