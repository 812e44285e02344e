/*
 * Connects the vision-test step to its event and endpoint, and lists the pictures it needs
 * according to the same-image setting.
 */
#include "exercise/model/paradigms/VisionTestStep.h"

#include "exercise/model/events/ParadigmArgs.h"
#include "foundation/events/EventManager.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/paradigms/VisionTestStepsApi.h"

namespace Quorvane::Veltaro {

VisionTestStep::VisionTestStep(const Api::VisionTestStepResponse& apiModel, bool isSame)
    : BaseParadigmStep(apiModel)
    , _setting{isSame}
{
}

void VisionTestStep::TriggerShow()
{
    Broadcast(this, ParadigmEvents::VisionTestStepRequested, VisionTestRequestArgs(Shared(this)));
}

auto VisionTestStep::GetModelYield() -> ModelYield
{
    return Api::Swagger::VisionTestStepsApi().ApiV1ParadigmsVisionTestStepsByIdGetYield(StepId());
}

ImageList VisionTestStep::ImagesOf(const VisionTestStimulus& stimulus) const
{
    // When both pictures are the same, VersionB is not needed and is left out. The list depends on
    // the setting, which must therefore be applied first.
    return IsSameImage() ? ImageList{stimulus.VersionA} : ImageList{stimulus.VersionA, stimulus.VersionB};
}

}
