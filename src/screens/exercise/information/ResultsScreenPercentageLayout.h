#pragma once

#include "ui/kit/base/LayoutWrapperBase.h"
#include "ui/kit/base/Transition.h"

namespace Quorvane::Veltaro {

/// A percentage in a box, with a header above it and texts and a continue button below.
class ResultsScreenPercentageLayout : public LayoutWrapperBase {
public:
    explicit ResultsScreenPercentageLayout(LayoutTransitionPtr transition = Transition::Default());

    const ContentDataPtr& ContinueButton() const { return _continueButton; }

    ContentDataPtr AddText(const LocalizedString& text) { return LayoutWrapperBase::AddText(_mainContainer, text); }
    void SetContinueButtonText(const LocalizedString& text);
    /// `percent` runs from 0 to 1.
    void SetResultInPercent(float percent, const LocalizedString& resultText);
    void SetResultsHeaderText(const LocalizedString& headerText);

private:
    ContentDataPtr _mainContainer;
    ContentDataPtr _continueButton;
};

}
