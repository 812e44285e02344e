/*
 * Builds the page from top to bottom in one of two forms, and the presence of a secondary callback
 * decides which: a question with two buttons, or a closing message with one.
 */
#include "screens/home/welcome/EndOfStudyPageLayout.h"

namespace Quorvane::Veltaro {

EndOfStudyPageLayout::EndOfStudyPageLayout(const Options& options)
    : ContentPageLayout({.hideBackButton = options.hideBackButton})
{
    constexpr auto& parts = Globals::Layouts::ContentPage.Content;
    const bool isQuestion = options.secondaryCallback != nullptr;

    MainContainer()->SetValueOverride(parts.MainContainer.Value.PivotY, 0);
    AddDoubleBigSpace();
    if (isQuestion) {
        AddBoldText(MainContainer(), options.headerKey);
    } else {
        // Adds to the space above the branch, so a closing message starts twice as far down as a
        // question.
        AddDoubleBigSpace();
        AddHeader(options.headerKey);
    }
    AddText(options.messageKey);
    AddSpace();

    BottomContainer()->SetValueOverride(parts.BottomContainer.Value.FlexbileHeight, isQuestion ? 2.5f : 1.f);
    if (isQuestion)
        AddButtonToBottom(options.secondaryButtonKey, options.secondaryCallback, ButtonStyle::Secondary);
    AddButtonToBottom(options.continueButtonKey, options.continueCallback);
}

}
