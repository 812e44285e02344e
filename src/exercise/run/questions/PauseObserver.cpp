/*
 * Shows a requested pause on a layout that is created once and reused, and runs a countdown
 * routine over it frame by frame. The countdown writes the seconds, starts the fade-out before the
 * time is up, and finally broadcasts the step as completed. It gives up silently when the current
 * exercise changes.
 */
#include "exercise/run/questions/PauseObserver.h"

#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/events/StepArgs.h"
#include "exercise/model/steps/ShortPauseStep.h"
#include "foundation/logging/LogExtensions.h"
#include "screens/exercise/information/ShortPauseLayout.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/base/Transition.h"

namespace Quorvane::Veltaro {

void PauseObserver::Initialize()
{
    _smallPauseLayout = std::make_shared<ShortPauseLayout>();
    ListenTo(StaticStepEvents::ShortPauseRequested, &PauseObserver::Show);
}

void PauseObserver::Show(const ShortPauseStepArgs& args)
{
    LogInfo(this, "Show short pause");
    // Right after another pause it may still be fading out, and would then not come back.
    _smallPauseLayout->Close();
    _smallPauseLayout->Create(true);
    const DummyShortPauseStepApi& pause = *args.Step()->ApiModel();
    _smallPauseLayout->SetTexts(pause.InfoText, pause.ProgressText, pause.ContinueText);

    // The countdown of an earlier pause would otherwise go on writing its seconds to the same
    // layout.
    StopAllRoutines();
    StartRoutine(CountDown(args.Step()));
}

Routine PauseObserver::CountDown(std::shared_ptr<ShortPauseStep> step)
{
    const ExercisePtr exercise = ExerciseDefinition::Current();
    const Clock::Instant start = Clock::Now();
    const double duration = step->ApiModel()->SecondsToWait;
    bool isFading = false;
    // Measured from the start instant, so slow frames do not add up. A wait of zero or less skips
    // the loop and completes the step at once, without a fade.
    for (double remaining = duration; remaining > 0; remaining = duration - Clock::ToSeconds(Clock::Now() - start)) {
        // Rounded up for display: 2.4 s left shows 3, and 0.4 s shows 1. Zero appears only after
        // the loop.
        _smallPauseLayout->SetSeconds(static_cast<int>(remaining) + 1);
        // The condition stays true for the remaining frames, and the exchange lets the fade start
        // only in the first of them.
        if (remaining <= Transition::FadeOut()->TotalOutDuration() && !std::exchange(isFading, true))
            FadeOut();
        co_await NextFrame();
        if (ExerciseDefinition::Current() != exercise)
            co_return;
    }
    _smallPauseLayout->SetSeconds(0);
    Broadcast(this, ExerciseEvents::StepCompleted, StepArgs(step));
}

void PauseObserver::FadeOut() const
{
    // Another layout may be on top by now, and must not be closed in place of the pause.
    LayoutLayer* layer = LayoutManager::GetLayer(_smallPauseLayout->ParentTag());
    if (layer->CurrentlyDisplayedLayout() == _smallPauseLayout->Layout())
        layer->CloseLatestLayout(Transition::FadeOut());
}

}
