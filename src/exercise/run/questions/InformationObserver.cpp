/*
 * Shows each requested information step on one shared panel, and broadcasts the step as completed
 * once the panel calls back. The panel is created on first use and dropped when an exercise
 * starts, completes or is cancelled; in between, consecutive steps reuse the same object.
 */
#include "exercise/run/questions/InformationObserver.h"

#include "exercise/model/ExerciseHost.h"
#include "exercise/model/events/StepArgs.h"
#include "screens/exercise/information/InformationPanelLayout.h"

namespace Quorvane::Veltaro {

void InformationObserver::Initialize()
{
    ListenTo(StaticStepEvents::InformationRequested, &InformationObserver::Show);
    ListenTo(ExerciseEvents::ExerciseCompleted, &InformationObserver::ForgetPanel);
    ListenTo(ExerciseEvents::ExerciseCancelled, &InformationObserver::ForgetPanel);
    // An exercise that was left with answers pending, or by a logout, ends with neither.
    ListenTo(ExerciseEvents::ExerciseStarted, &InformationObserver::ForgetPanel, CallOrder::EARLY);
    ExerciseHost::Instance().ClearInformationHistoryRequested.Connect(this, [this] { ClearInformationHistory(); });
}

void InformationObserver::ClearInformationHistory()
{
    // Without a panel there is nothing to clear. Only the contents go; the panel object stays for
    // the next step.
    if (_layout)
        _layout->MainContainer()->Clear();
}

void InformationObserver::Show(const InformationStepArgs& args)
{
    if (!_layout)
        _layout = std::make_shared<InformationPanelLayout>();
    if (!_layout->Layout()->IsInScene())
        _layout->Create(true);
    // The callback holds the step, so the completion names the step that was shown.
    _layout->ShowStep(*args.Step(),
        Bind(this, [this, step = args.Step()] { Broadcast(this, ExerciseEvents::StepCompleted, StepArgs(step)); }));
}

}
