/*
 * Declares one screen whose Show methods each set it up for a step kind, and whose buttons are
 * looked up by the answer they stand for. Pattern separation learning takes two calls, the
 * memorize part and then the answer part, with the same level.
 */
#pragma once

#include "exercise/model/paradigms/FadeSteps.h"
#include "exercise/model/paradigms/PatternSeparationSteps.h"
#include "screens/exercise/paradigms/ChangeDetectionLayout.h"

namespace Quorvane::Veltaro {

/// The screen of pattern separation and of fade. It broadcasts the "answered" event of each of their four step kinds.
class PatternSeparationFadeLayout final : public ChangeDetectionLayout {
public:
    PatternSeparationFadeLayout();

    // Both lookups use `at`, which throws for an answer that the constructor did not bind.
    const ContentDataPtr& FadeButton(FadeLearningAnswer answer) const { return _fadeButton.at(answer); }
    const ContentDataPtr& RetrievalButton(RetrievalHasSeenAnswer answer) const { return _retrievalButton.at(answer); }

    void SetLocalizedTexts() override;

    void ShowPsLearningStepMemorizePart(const PatternSeparationLearningStep& step, int level);
    void ShowPsLearningStepAnswerPart(const PatternSeparationLearningStep& step, int level);
    void ShowFadeLearning(const FadeLearningStep& step);
    void ShowRetrievalStep(const PatternSeparationRetrievalStep& step);
    void ShowRetrievalStep(const FadeRetrievalStep& step);

private:
    void ReportAnswer(bool hasSeenDifferences, Vector2 clickedLocation, Vector2 imageSizeOnScreen) const override;
    void BindAnswer(const QString& key, FadeLearningAnswer answer);
    void BindAnswer(const QString& key, RetrievalHasSeenAnswer answer);
    void ReportRetrieval(RetrievalHasSeenAnswer answer) const;

    // The parents of the two button groups, handed to `ShowPicture` to choose which one goes with
    // the picture.
    ContentDataPtr _fadeButtons;
    ContentDataPtr _retrievalButtons;
    // The single buttons, filled by `BindAnswer` under the answer each one gives.
    std::map<FadeLearningAnswer, ContentDataPtr> _fadeButton;
    std::map<RetrievalHasSeenAnswer, ContentDataPtr> _retrievalButton;
};

}
