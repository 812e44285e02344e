/*
 * Declares a thin screen over `ChangeDetectionLayout` that adds the step type and the event.
 */
#pragma once

#include "exercise/model/paradigms/RepeatedLearningStep.h"
#include "screens/exercise/paradigms/ChangeDetectionLayout.h"

namespace Quorvane::Veltaro {

/// The screen of repeated learning. It broadcasts RepeatedLearningStepAnswered.
class RepeatedLearningLayout final : public ChangeDetectionLayout {
public:
    RepeatedLearningLayout();

    // Call this first and the answer part second, with the same level, a valid index into the
    // step's stimuli.
    void ShowRepeatedLearningStepMemorizePart(const RepeatedLearningStep& step, int level);
    void ShowRepeatedLearningStepAnswerPart(const RepeatedLearningStep& step, int level);

private:
    void ReportAnswer(bool hasSeenDifferences, Vector2 clickedLocation, Vector2 imageSizeOnScreen) const override;
};

}
