#pragma once

#include "exercise/model/paradigms/VisionTestStep.h"
#include "screens/exercise/paradigms/TrialLayout.h"

namespace Quorvane::Veltaro {

/// The screen of the vision test: two pictures, one above the other. It broadcasts VisionTestStepAnswered.
class VisionTestLayout final : public TrialLayout {
public:
    VisionTestLayout();

    const StimulusPicture& TopPicture() const { return _top; }
    const StimulusPicture& BottomPicture() const { return _bottom; }
    const ContentDataPtr& SameButton() const { return _sameButton; }

    void ShowStep(const VisionTestStep& step);

private:
    void OnPictureTapped(Vector2 point) const;
    void ReportAnswer(bool hasSeenDifferences, Vector2 clickedLocation) const;

    StimulusPicture _top;
    StimulusPicture _bottom;
    ContentDataPtr _sameButton;
};

}
