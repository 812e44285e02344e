/*
 * Builds a page of consents and holds the continue button back until each toggle is on. The public
 * constructor lays the page out from top to bottom; each toggle writes to its own slot in
 * _togglesAccepted and then has the button worked out anew. The links open a document's info page,
 * and the close button leads to the logout question. The protected constructor stops after the
 * bare page, which derived pages fill themselves.
 */
#include "screens/flow/terms/LegalTermsLayout.h"

#include "host/controls/Button.h"
#include "host/controls/Toggle.h"
#include "screens/flow/FormPage.h"
#include "screens/flow/onboarding/SettingsAndOnboarding.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/popups/SystemPopupLayout.h"
#include "ui/kit/widgets/GreyButton.h"

namespace Quorvane::Veltaro {
namespace {

// For a study, the first key becomes "i_accept_terms_of_use_toggle_study". The categories stay
// without the suffix, because ShowLegalTerms adds it later. The age entry is the same for both
// kinds of account and has no document.
std::vector<LegalTermsLayout::Entry> Entries(bool isStudy)
{
    return {
        {LegalTermsLayout::KeyFor("i_accept_terms_of_use_toggle", isStudy), "terms_of_use"},
        {LegalTermsLayout::KeyFor("i_accept_privacy_notice_toggle", isStudy), "privacy_notice"},
        {"i_am_over_eighteen_toggle", ""},
    };
}

}

LegalTermsLayout::LegalTermsLayout(bool useCloseButton, Action onLogout)
    : ContentPageLayout({.hasCloseButton = useCloseButton, .hideBackButton = useCloseButton})
{
    // Hiding the back button along with showing this one makes the logout question the page's way
    // out.
    CloseButton()->AddCustomEvent(this, [onLogout = std::move(onLogout)] { ShowLogoutPopup(onLogout); });
}

LegalTermsLayout::LegalTermsLayout(const Options& options)
    : LegalTermsLayout(options.useCloseButton, options.onLegalTermsDeclined)
{
    MainContainer()->SetValueOverride(Globals::Layouts::ContentPage.Content.MainContainer.Value.Spacing, 0.f);
    FormPage::Arrange(*this);
    AddSpace();
    _header = AddSecondaryHeader(options.headerKey);
    AddSpace();
    for (const Entry& entry : options.terms)
        AddToggle(entry, options.isStudy);
    AddSpace();
    // The toggles' handlers use this member, so it must be set before any toggle can change.
    _continueButton = AddButton(options.continueButtonText, options.onLegalTermsAccepted);
    _continueButton->SetInteractible(AllTogglesConfirmed());
    GreyButton::SayWhatIsMissing(_continueButton, this, "terms_missing_consent");
    AddSpace();
}

void LegalTermsLayout::Create(bool forceReinstantiation)
{
    ContentPageLayout::Create(forceReinstantiation);
    if (CloseButton()->IsVisible())
        LayoutManager::ClearNavigationHistory(true, ParentTag());
}

// True for an empty list, so a page without terms starts with an enabled button. With terms it
// starts disabled, as each slot begins as false.
bool LegalTermsLayout::AllTogglesConfirmed() const
{
    return std::ranges::all_of(_togglesAccepted, std::identity());
}

void LegalTermsLayout::AddToggle(const Entry& entry, bool isStudy)
{
    // The handlers keep the index and not a reference, since later calls to push_back can move the
    // storage.
    const size_t index = _togglesAccepted.size();
    _togglesAccepted.push_back(false);
    // A raw pointer, because the content's own callback would otherwise hold a shared pointer to
    // that same content.
    ContentData* content =
        AddLocalized(MainContainer(), Globals::Contents::AcceptTermsToggle, entry.localizationKey).get();
    content->OnLinkedObjectCreated(this, [this, content, index, category = entry.category, isStudy] {
        Button* link = content->FindComponent<Button>();
        if (category.isEmpty())
            link->SetEnabled(false);
        else
            link->Clicked().Connect(this, [category, isStudy] { ShowLegalTerms(category, isStudy); });

        Toggle* toggle = content->FindComponent<Toggle>();
        // The state lives in the page and not in the toggle, so a newly created object shows the
        // earlier choice. It is set before the handler is connected, so restoring it does not run
        // the handler.
        toggle->SetIsOn(_togglesAccepted[index]);
        toggle->OnValueChanged().Connect(this, [this, index](bool isOn) {
            _togglesAccepted[index] = isOn;
            _continueButton->SetInteractible(AllTogglesConfirmed());
        });
    });
}

std::vector<LegalTermsLayout::Entry> LegalTermsLayout::CitizenScienceTerms()
{
    return Entries(false);
}

std::vector<LegalTermsLayout::Entry> LegalTermsLayout::StudyTerms()
{
    return Entries(true);
}

// The suffix goes at the very end: "terms_of_use" for a study gives
// "info_terms_of_use_title_study" and "info_terms_of_use_text_study".
void LegalTermsLayout::ShowLegalTerms(const QString& category, bool isStudy)
{
    SettingsAndOnboarding::ShowInfo(
        KeyFor("info_" + category + "_title", isStudy), KeyFor("info_" + category + "_text", isStudy));
}

void LegalTermsLayout::ShowLogoutPopup(Action onLegalTermsDeclined)
{
    const auto popup = SystemPopupLayout::CreateInfo("attention_header", "not_accept_terms_logout_question", false);
    popup->AddButtonVertical("btn_logout", std::move(onLegalTermsDeclined), true, ButtonStyle::Secondary);
    // This button gets no action and also answers the back key, so the back key never logs out.
    popup->SetBackKeyButton(popup->AddButtonVertical("btn_read_and_continue"));
}

}
