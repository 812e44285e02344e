/*
 * Runs the two pattern-separation steps, of which only the learning step fetches a record. The
 * level in that record settles the number of pictures, the type and, through the type, the
 * variant; the display mode of a stimulus then decides whether its picture stays unchanged. The
 * retrieval step has nothing to fetch and just reports its content as downloaded.
 */
#include "exercise/model/paradigms/PatternSeparationSteps.h"

#include "exercise/model/events/ParadigmArgs.h"
#include "foundation/events/EventManager.h"
#include "foundation/logging/LogExtensions.h"
#include "rest/client/ApiEvents.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/paradigms/PatternSeparationStepsApi.h"

namespace Quorvane::Veltaro {

using Api::Enums::DisplayMode;

namespace {

int LevelsOf(const Api::PatternSeparationStepResponse& record)
{
    // Level1 gives 1 and anything else 2, so a record with another level is treated as a two-level
    // step.
    return record.Level() == Api::Enums::Level::Level1 ? 1 : 2;
}

}

PatternSeparationLearningStep::PatternSeparationLearningStep()
    : BaseMultiLevelParadigmStep(1)
{
}

PatternSeparationLearningStep::PatternSeparationLearningStep(
    const Api::PatternSeparationStepResponse& apiModel, bool showSame)
    : BaseMultiLevelParadigmStep(apiModel, LevelsOf(apiModel), showSame)
{
}

ParadigmType PatternSeparationLearningStep::Type() const
{
    // Without a record the type is PatternSeparationLevel2, so it tells the real level only once
    // the record is there.
    return ApiModel() && LevelsOf(*ApiModel()) == 1 ? ParadigmType::PatternSeparationLevel1
                                                    : ParadigmType::PatternSeparationLevel2;
}

void PatternSeparationLearningStep::TriggerShow()
{
    Broadcast(this, ParadigmEvents::PatternSeparationLearningStepRequested,
        PatternSeparationLearningRequestArgs(Shared(this)));
}

bool PatternSeparationLearningStep::IsSameImage(int level) const
{
    const auto& stimulus = Stimuli().at(level);
    // A fixed mode wins: AlwaysSame gives true, another one false. A null stimulus or the open
    // mode leaves the choice to the base class.
    if (stimulus && stimulus->DisplayMode != DisplayMode::EitherSameOrDifferent)
        return stimulus->DisplayMode == DisplayMode::AlwaysSame;
    return BaseMultiLevelParadigmStep::IsSameImage(level);
}

auto PatternSeparationLearningStep::GetModelYield() -> ModelYield
{
    return Api::Swagger::PatternSeparationStepsApi().ApiV1ParadigmsPatternSeparationStepsByIdGetYield(StepId());
}

int PatternSeparationLearningStep::GetLevelCount(const Api::PatternSeparationStepResponse& apiModel) const
{
    return LevelsOf(apiModel);
}

bool PatternSeparationLearningStep::CanShow(const PatternSeparationStimulus& stimulus) const
{
    // Only the pairing selector splits such a stimulus into its two showings.
    if (stimulus.DisplayMode == DisplayMode::Both)
        LogErrorFormat(this, "Stimulus {0} cannot be shown both ways in one step, and is left out.", stimulus.Id);
    return stimulus.DisplayMode != DisplayMode::Both;
}

PatternSeparationRetrievalStep::PatternSeparationRetrievalStep(DummyPatternSeparationRetrievalApiModel apiModel)
    : BaseRetrievalStep(std::move(apiModel))
{
}

void PatternSeparationRetrievalStep::TriggerShow()
{
    Broadcast(this, ParadigmEvents::PatternSeparationRetrievalStepRequested,
        PatternSeparationRetrievalRequestArgs(Shared(this)));
}

auto PatternSeparationRetrievalStep::GetModelYield() -> ModelYield
{
    // No request will run that could lead to this event, so it is raised here by hand; the null
    // result stands for the missing request.
    Broadcast(this, ApiEvents::ContentDownloaded);
    return nullptr;
}

}
