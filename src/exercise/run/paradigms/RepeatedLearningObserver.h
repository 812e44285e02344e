/*
 * Binds the shared level-based run to the layout, step and record types of repeated learning, so
 * only the event wiring and the two screens are defined here.
 */
#pragma once

#include "exercise/run/paradigms/ChangeDetectionObserver.h"
#include "screens/exercise/paradigms/RepeatedLearningLayout.h"

namespace Quorvane::Veltaro {

/// Runs the steps of repeated learning.
class RepeatedLearningObserver : public ChangeDetectionObserver<RepeatedLearningObserver, RepeatedLearningLayout,
                                     RepeatedLearningStep, Api::SaveRepeatedLearningAnswerRequest> {
private:
    void Initialize() override;
    void ShowMemorizePart(const RepeatedLearningStep& step, int level) override;
    void ShowAnswerPart(const RepeatedLearningStep& step, int level) override;
};

}
