/*
 * Gives the level-based base class the step and record types of pattern separation learning, and
 * adds separate handlers for the three kinds of step that have no levels.
 */
#pragma once

#include "exercise/run/paradigms/ChangeDetectionObserver.h"
#include "screens/exercise/paradigms/PatternSeparationFadeLayout.h"

namespace Quorvane::Veltaro {

/// Runs the learning and retrieval steps of pattern separation and of fade, which share a screen.
class PatternSeparationFadeObserver
    : public ChangeDetectionObserver<PatternSeparationFadeObserver, PatternSeparationFadeLayout,
          PatternSeparationLearningStep, Api::SavePatternSeparationAnswerRequest> {
private:
    void Initialize() override;
    void EnsureLayout() override;
    void ShowMemorizePart(const PatternSeparationLearningStep& step, int level) override;
    void ShowAnswerPart(const PatternSeparationLearningStep& step, int level) override;
    void RecordWithoutAnswer(StepStatus status) override;

    void OnPsRetrievalRequested(const PatternSeparationRetrievalRequestArgs& args);
    void OnPsRetrievalAnswered();
    void OnFadeLearningRequested(const FadeLearningRequestArgs& args);
    void OnFadeLearningAnswered(const FadeLearningAnswerArgs& args);
    void OnFadeRetrievalRequested(const FadeRetrievalRequestArgs& args);
    void OnFadeRetrievalAnswered(const FadeRetrievalAnswerArgs& args);

    // The step's type selects the overload; an absent answer means that the step ended without
    // one.
    void Record(FadeLearningStep& step, StepStatus status, std::optional<FadeLearningAnswer> answer) const;
    void Record(FadeRetrievalStep& step, StepStatus status, std::optional<RetrievalHasSeenAnswer> answer) const;

    // Has meaning only during a fade learning step: cleared at the request, set by the answer and
    // read when the timer ends.
    bool _wasAnswered = false;
};

}
