/*
 * Announces the pause with the step itself as payload and, since its model came in through the
 * constructor, reports the content as downloaded at once and returns null instead of a request.
 */
#include "exercise/model/steps/ShortPauseStep.h"

#include "exercise/model/events/StepArgs.h"
#include "foundation/events/EventManager.h"
#include "rest/client/ApiEvents.h"

namespace Quorvane::Veltaro {

void ShortPauseStep::TriggerShow()
{
    Broadcast(this, StaticStepEvents::ShortPauseRequested, ShortPauseStepArgs(Shared(this)));
}

auto ShortPauseStep::GetModelYield() -> ModelYield
{
    Broadcast(this, ApiEvents::ContentDownloaded);
    return nullptr;
}

}
