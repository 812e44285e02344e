/*
 * Fills a results screen by writing value overrides to the parts of its layout. The constructor
 * looks up the container and the button that are used repeatedly, while the setters fetch the box
 * and the header when called. The setters don't depend on each other, so their order is free.
 */
#include "screens/exercise/information/ResultsScreenPercentageLayout.h"

#include "host/values/Format.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {

namespace {

constexpr auto& Parts = Globals::Layouts::ResultScreenPercentage.Content;

}

ResultsScreenPercentageLayout::ResultsScreenPercentageLayout(LayoutTransitionPtr transition)
    : LayoutWrapperBase(
        Globals::Layouts::ResultScreenPercentage, Globals::Tags::LayoutParent.ForegroundLayout, std::move(transition))
    , _mainContainer(Layout()->GetContent(Parts.ResultsMainContainer))
    , _continueButton(Layout()->GetContent(Parts.ResultsContinueButton))
{
    _mainContainer->SetValueOverride(Parts.ResultsMainContainer.Value.PivotY, 0);
    // No method of this class shows it again.
    Layout()->GetContent(Parts.ResultsCloseButton)->SetVisible(false);
}

void ResultsScreenPercentageLayout::SetContinueButtonText(const LocalizedString& text)
{
    Localize(_continueButton, Parts.ResultsContinueButton.Value.Text, text);
}

// The fill takes the fraction as it is, but the label drops what follows the point: 0.876 fills
// 0.876 of the box and reads "87%". Nothing is clamped, so the caller must keep to the range.
void ResultsScreenPercentageLayout::SetResultInPercent(float percent, const LocalizedString& resultText)
{
    const ContentDataPtr box = Layout()->GetContent(Parts.ResultsInfoBox);
    box->SetValueOverride(Parts.ResultsInfoBox.Value.ResultFillAmount, percent);
    box->SetValueOverride(Parts.ResultsInfoBox.Value.InfoText, resultText.ToString());
    box->SetValueOverride(Parts.ResultsInfoBox.Value.ResultText, Format("{0}%", static_cast<int>(percent * 100)));
}

void ResultsScreenPercentageLayout::SetResultsHeaderText(const LocalizedString& headerText)
{
    const ContentDataPtr header = Layout()->GetContent(Parts.ResultsHeaderText);
    header->SetValueOverride(Parts.ResultsHeaderText.Value.Text, headerText.ToString());
}

}
