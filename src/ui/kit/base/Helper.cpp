/*
 * Manages a shared background layout and connects a close button to the skip dialog. A click
 * reports that the dialog is open, then builds the dialog with a skip action and a close action,
 * each of which reports the closing.
 */
#include "ui/kit/base/Helper.h"

#include "app/events/ExerciseEvents.h"
#include "foundation/events/EventManager.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro::Helper {
namespace {

// Weak, so a released layout simply counts as no background.
std::weak_ptr<LayoutData> background;
std::shared_ptr<const IRunningExercise> runningExercise;

/// Empty when there is nothing to skip.
Action SkipAction(SystemPopupLayout::SkipType type, bool skipStepAllowed, const Sender& sender, const Action& onClosed)
{
    const bool cancels = type == SystemPopupLayout::SkipType::Exercise;
    // Skipping an exercise needs one that is running; skipping a step needs a registered exercise
    // and the caller's permission.
    if (!runningExercise || !(cancels ? runningExercise->IsRunning() : skipStepAllowed))
        return {};
    // The captured pointer keeps this exercise for the step broadcast, even if SetRunningExercise
    // replaces it while the dialog is open.
    return [=, exercise = runningExercise] {
        // The callback hears false before any listener reacts to the skip.
        onClosed();
        cancels ? Broadcast(sender, ExerciseEvents::ExerciseCancelled) : exercise->BroadcastStepSkipped(sender);
    };
}

}

void ShowBackgroundCircles()
{
    if (const auto shown = background.lock(); !shown || shown->IsClosed())
        background =
            LayoutManager::Create(Globals::Layouts::UpperOvalController, Globals::Tags::LayoutParent.BackgroundLayout);
}

void CloseBackground()
{
    // The handle is emptied before Close runs, so a ShowBackgroundCircles during the closing makes
    // a new background.
    if (const auto shown = std::exchange(background, {}).lock())
        shown->Close();
}

void CloseButtonFunctionality(const ContentDataPtr& closeButton, SystemPopupLayout::SkipType type, bool skipStepAllowed,
    std::function<void(bool)> popupOpenedOrClosedCallback, const QString& customHeaderKey, const QString& customTextKey,
    Emoji emoji)
{
    const auto report = [callback = std::move(popupOpenedOrClosedCallback)](bool isOpen) {
        if (callback)
            callback(isOpen);
    };
    closeButton->SetVisible(true);
    closeButton->AddCustomEvent(closeButton, [=, sender = Sender(closeButton.get())] {
        report(true);
        const Action onClosed = std::bind_front(report, false);
        const auto create = type == SystemPopupLayout::SkipType::Exercise ? SystemPopupLayout::CreateSkipExerciseDialog
                                                                          : SystemPopupLayout::CreateSkipQuestionDialog;
        // SkipAction is evaluated at the click, so it sees the exercise registered then, not the
        // one at binding.
        create(SkipAction(type, skipStepAllowed, sender, onClosed), onClosed, customHeaderKey, customTextKey, emoji);
    });
}

void SetRunningExercise(std::shared_ptr<const IRunningExercise> exercise)
{
    runningExercise = std::move(exercise);
}

}
