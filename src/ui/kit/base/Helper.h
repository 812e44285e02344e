#pragma once

#include "foundation/events/Sender.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro {

/// What the skip dialog needs of the exercise that is running.
class IRunningExercise {
public:
    virtual ~IRunningExercise() = default;

    virtual bool IsRunning() const = 0;
    /// Broadcasts ExerciseEvents::StepSkipped with the current step, or with none while no exercise runs.
    virtual void BroadcastStepSkipped(const Sender& sender) const = 0;
};

namespace Helper {

/// Does nothing while the background is there already.
void ShowBackgroundCircles();
void CloseBackground();

/// Shows the close button of an exercise screen, and lets a click on it ask whether to skip.
void CloseButtonFunctionality(const ContentDataPtr& closeButton, SystemPopupLayout::SkipType type, bool skipStepAllowed,
    std::function<void(bool)> popupOpenedOrClosedCallback = {}, const QString& customHeaderKey = {},
    const QString& customTextKey = {}, Emoji emoji = Emoji::None);

/// Without one, the skip button only closes its dialog.
void SetRunningExercise(std::shared_ptr<const IRunningExercise> exercise);

}

}
