/*
 * Fills the bare consent page for a single document: header, text with a link, short description,
 * and two buttons at the bottom. It adds no toggles, so the button to continue is not held back.
 * Disagreeing and logging out are separate callbacks, the latter reached through the base's close
 * button.
 */
#include "screens/flow/terms/ReAcceptTermsLayout.h"

#include "foundation/logging/LogExtensions.h"
#include "screens/flow/FormPage.h"

namespace Quorvane::Veltaro {

ReAcceptTermsLayout::ReAcceptTermsLayout(const Options& options)
    : LegalTermsLayout(options.useCloseButton, options.onLogoutClicked)
{
    // For "legal_terms" and "_header", a study user gets "reaccept_legal_terms_header_study".
    const auto key = [&options](const char* part) {
        return KeyFor("reaccept_" + options.termsCategory + part, options.isStudyUser);
    };
    AddBigSpace();
    _header = AddSecondaryHeader(key("_header"));
    // The link's handler copies the category and the flag, since options is only a reference and
    // may be gone by the time of a tap.
    FormPage::OnLinkClicked(*this, AddText(key("_text")),
        [category = options.linkCategory, isStudy = options.isStudyUser] { ShowLegalTerms(category, isStudy); });
    AddText(key("_short_description_text"));

    constexpr auto& Bottom = Globals::Layouts::ContentPage.Content.BottomContainer.Value;
    BottomContainer()->SetValueOverride(Bottom.FlexbileHeight, TwoButtonsHeight);
    BottomContainer()->SetValueOverride(Bottom.BackgroundVisibility, true);
    AddButtonToBottom("btn_reaccept_legal_terms_disagree", options.onLegalTermsDeclined, ButtonStyle::Secondary);
    _continueButton = AddButtonToBottom(options.continueButtonText, options.onLegalTermsAccepted);
}

void ReAcceptTermsLayout::Create(bool forceReinstantiation)
{
    LegalTermsLayout::Create(forceReinstantiation);
    LogInfo(this, "ReAcceptTermsLayout created");
}

}
