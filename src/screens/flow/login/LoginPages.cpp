/*
 * Builds the pages before a login and links them by their buttons. The first page leads to the
 * choice of login type, and from there to one of two forms of the same login page, whose input
 * goes to the AuthenticationObserver. Language choice, forgotten password and registration branch
 * off on the way. Nothing is kept here between calls: each function shows a new page and hangs its
 * handlers on it.
 */
#include "screens/flow/login/LoginPages.h"

#include "app/localization/Loca.h"
#include "app/text/Emojis.h"
#include "app/text/StringValidation.h"
#include "foundation/logging/LogExtensions.h"
#include "host/text/RichTextTags.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/UsersApi.h"
#include "screens/flow/AuthenticationObserver.h"
#include "screens/flow/FormPage.h"
#include "screens/flow/login/InfoWithOptionsLayout.h"
#include "screens/flow/login/LanguageSelectionLayout.h"
#include "screens/flow/login/StudyLoginLayout.h"
#include "screens/flow/registration/Registration.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/popups/SystemPopupLayout.h"
#include "ui/kit/widgets/GreyButton.h"

namespace Quorvane::Veltaro::LoginPages {
namespace {

void ShowLanguageSelect(InfoWithOptionsLayout* initialLayout)
{
    // Without a continue button, each tap runs the callback at once, so the flag and texts of the
    // page the user came from are up to date on the way back. Bind ties the callback to that page.
    ShowScreen<LanguageSelectionLayout>("header_select_language")
        ->SetupButtons(LanguageSelectionLayout::AllLanguages(), false,
            Bind(initialLayout, [initialLayout] { initialLayout->UpdateLanguageButton(); }));
}

void ShowLoginSelectInfo()
{
    const auto page = ShowScreen<FullScreenContentPageLayout>();
    page->AddDoubleBigSpace();
    page->AddHeader("login_select_header", true);
    page->AddSpace();
    page->AddText("login_select_info");
}

void OnRegistrationInfoClicked()
{
    const auto page = ShowScreen<ContentPageLayout>();
    page->AddSpace();
    page->AddDoubleBigSpace();
    page->AddHeader("login_details");
    page->AddSpace();
    page->AddText("popup_details");
    page->AddSpace();
}

// The common top of both forgotten-password pages. It returns the page so that the variant with a
// form can add to it.
std::shared_ptr<FullScreenContentPageLayout> ShowForgotPasswordPage(const LocalizedString& description)
{
    auto page = ShowScreen<FullScreenContentPageLayout>();
    page->AddHeaderWithSpace("forgot_password_header");
    page->AddSpace();
    page->AddText(description);
    page->AddSpace();
    return page;
}

void ShowForgotPasswordScreen()
{
    // Explains only; this variant has no field and sends no request.
    ShowForgotPasswordPage("forgot_password_description");
}

void RequestPasswordReset(const QString& email)
{
    const auto sent = [email] {
        // The address is escaped because it goes into rich text, where a character such as "<"
        // could be read as the start of a tag. The way back is taken only when OK is tapped, so
        // after a failure the page stays open with what was typed.
        SystemPopupLayout::CreateWithOkButton("forgot_password_send_header",
            Loca::Get("forgot_password_send_text", "mailAddress", RichTextTags::Escape(email)), Emoji::None,
            [] { LayoutManager::NavigateBack(Globals::Tags::LayoutParent.ForegroundLayout); });
    };
    const auto failed = [](const std::optional<Api::ApiErrorResponse>& error) {
        LogErrorFormat("LoginPages", "Password reset failed: {0}", error);
    };
    Api::Swagger::UsersApi().ApiV1UsersForgotpasswordPutAsync(email, sent, failed);
}

void ShowForgotPasswordScreenCs()
{
    const auto page = ShowForgotPasswordPage("forgot_password_description_cs");
    const ContentDataPtr field = FormPage::AddEmailField(*page);
    // The field is read at the tap and not when the page is built, so the request gets the address
    // as last typed.
    const ContentDataPtr send = page->AddButton(
        "forgot_password_send_btn", [field = field.get()] { RequestPasswordReset(FormPage::TextOf(*field)); },
        ButtonStyle::Secondary);
    // Disabled until the text handler below sees a valid address. That handler runs on later
    // changes too, so an address made invalid again disables the button again.
    send->SetInteractible(false);
    GreyButton::SayWhatIsMissing(send, page, "form_missing_email");
    FormPage::OnTextChanged(page, field,
        [send = send.get()](const QString& text) { send->SetInteractible(StringValidation::IsValidEmail(text)); });
    page->ScrollToTop();
}

std::shared_ptr<StudyLoginLayout> ShowLoginPage()
{
    auto page = ShowScreen<StudyLoginLayout>();
    AuthenticationObserver* authentication = &AuthenticationObserver::Instance();
    // The observer is named as the receiver, and the same connection serves both login forms, so
    // neither has to handle the submitted data itself.
    page->SubmitAction().Connect(
        authentication, std::bind_front(&AuthenticationObserver::OnSubmitLoginData, authentication));
    return page;
}

}

void ShowFirstPage()
{
    const auto page = ShowScreen<InfoWithOptionsLayout>();
    page->SetContinueButtonText("btn_begin");
    // The emoji has no translation key, hence the raw header.
    page->AddRawHeader(Emojis::Get(Emoji::HandWaving));
    page->AddText("description_initial_screen");
    // The handler gets a plain pointer, since a shared one kept by the page's own button would
    // keep the page alive.
    page->LanguageButton()->AddCustomEvent(page, [page = page.get()] { ShowLanguageSelect(page); });
    page->ContinueButton()->AddCustomEvent(page, ShowLoginTypeSelect);
}

void ShowLoginTypeSelect()
{
    const auto page = ShowScreen<ContentPageLayout>();
    FormPage::Arrange(*page);
    page->AddHeaderWithButton("login_select_header_icon", ShowLoginSelectInfo);
    page->AddSpace();
    // Both choices open the same kind of page, which is then switched to the study or the CS form.
    page->AddButton("login_select_study", ShowStudyLoginLayout, ButtonStyle::Secondary);
    page->AddButton("login_select_cs", ShowCsLoginLayout, ButtonStyle::Secondary);
    page->AddSpace();
}

void ShowStudyLoginLayout()
{
    const auto page = ShowLoginPage();
    page->ShowStudyLogin();
    page->ForgotPasswordLink()->AddCustomEvent(page, ShowForgotPasswordScreen);
    // Opens a page of information, whereas the CS form starts the registration itself.
    page->RegistrationInfoClicked().Connect(page, OnRegistrationInfoClicked);
}

void ShowCsLoginLayout()
{
    const auto page = ShowLoginPage();
    page->ShowCsLogin();
    page->RegistrationButton()->AddCustomEvent(page, Registration::StartRegistrationProcess);
    // Leads to the variant with an address field, from which a reset can be requested; the study
    // form leads to the one with text only.
    page->ForgotPasswordLink()->AddCustomEvent(page, ShowForgotPasswordScreenCs);
}

}
