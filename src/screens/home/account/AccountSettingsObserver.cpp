/*
 * Runs the account menu and the flows that start from it: the FAQ, the issue report, the
 * confirmation link and the deletion of the account. Most entry points are static and keep no
 * state; results come back as popups or new screens. The one field, the handle of the settings
 * reset, guards the recovery from a failed key store. That recovery deletes the settings, waits
 * for the end of the frame, initializes them again and then ends the local login.
 */
#include "screens/home/account/AccountSettingsObserver.h"

#include "app/NetworkErrorPopups.h"
#include "app/localization/Loca.h"
#include "app/settings/Settings.h"
#include "foundation/logging/LogExtensions.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/SubjectsApi.h"
#include "screens/flow/AppFlowObserver.h"
#include "screens/flow/AuthenticationObserver.h"
#include "screens/flow/network/RequestPopups.h"
#include "screens/home/account/AccountRequests.h"
#include "screens/home/account/IssueReportLayout.h"
#include "screens/home/account/NotificationSettingsLayout.h"
#include "screens/home/account/PersonalSettingsLayout.h"
#include "screens/home/menu/AppInfoMenuLayout.h"
#include "ui/kit/popups/CommonPopups.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro {
namespace {

namespace Contents = Globals::Contents;

// Digits in the number of an FAQ key, as in "faq_012_question".
constexpr int FaqNumberLength = 3;

void ShowFaqAnswer(const QString& question)
{
    const auto page = ShowScreen<FullScreenContentPageLayout>();
    page->SetOverlayHeader(question);
    page->AddDoubleBigSpace();
    page->AddSecondaryHeader(question);
    page->AddSpace();
    // Question and answer keys differ in this part alone: "faq_012_question" leads to
    // "faq_012_answer". QString::replace changes the string in place, hence the copy.
    page->AddText(QString(question).replace("_question", "_answer"));
    page->AddSpace();
}

void ShowFaq()
{
    const auto page = AppInfoLayout::CreateLayout();
    page->InitializeHeader("account_faq_title", {}, &AppInfoLayout::AddBigSpace);
    page->SetSpacing(0);
    page->AddBigSpace();
    // The page is built from the terms found, so a new question needs no code, just a pair of
    // terms that keeps to this pattern.
    for (const QString& question : Loca::FindTerms("faq_", "_question", FaqNumberLength, true)) {
        const ContentDataPtr button = page->AddContent(Contents::FaqButton);
        page->Localize(button, Contents::FaqButton.Value.Title, question);
        // Captures the key by value, as the loop variable is gone when the button is clicked.
        button->AddCustomEvent(page, [question] { ShowFaqAnswer(question); });
    }
}

// Sends the request at once. The question and the two-factor code come before it, in
// ShowDeleteAccountPopup, so any other caller would have to ask for them itself.
void DeleteAccount()
{
    const Owner session = AuthenticationObserver::Instance().Session();
    // Logs out by broadcast, after the popup has been created.
    const auto deleted = [] {
        SystemPopupLayout::CreateInfo("popup_header_account_was_deleted", "popup_message_account_was_deleted");
        Broadcast("AccountSettingsObserver", AppCycleEvents::RequestUserLogout);
    };
    // What may pass is offered again, without a second code.
    const auto failed = [](const Api::ErrorResponse& failure) {
        // Passes this function itself as the retry, which is why a second attempt skips the code.
        if (!RequestPopups::ShowPassingFault(failure, DeleteAccount))
            SystemPopupLayout::CreateError("popup_header_default_error", "popup_message_account_not_deleted");
    };
    // Keeps the general network popups quiet while the request is started, as the failure handler
    // shows its own.
    const ScopedHold quiet = NetworkErrorPopups::Quiet();
    Api::Swagger::SubjectsApi().ApiV1SubjectsCurrentDeleteAsyncWithHttpInfo(
        Bind(session, deleted), Bind(session, failed));
}

}

void AccountSettingsObserver::Initialize()
{
    ListenTo(AppCycleEvents::CompanionAccountRequested, [] { ShowAccountScreen(); });
    // Both kinds of failure lead to the same reset: settings that can no longer be written or read
    // under the device key are given up.
    ListenTo(EncryptionEvents::EncryptionFailed, &AccountSettingsObserver::OnKeyStoreFailed);
    ListenTo(EncryptionEvents::DecryptionFailed, &AccountSettingsObserver::OnKeyStoreFailed);
}

void AccountSettingsObserver::ShowAccountScreen()
{
    Settings::NonPersistent().SetAppState(AppState::Menu);
    const auto page = CreateLayoutWithBigHeader("account_title", "Account");
    // Each topic yields the keys of its entry: "faq" gives "account_faq_title" and
    // "account_faq_short_text". A new topic needs both terms.
    const std::pair<QString, Action> entries[] = {
        {"settings", [owner = Owner(page)] { PersonalSettingsLayout::LoadAndShow(owner); }},
        {"notifications", [] { NotificationSettingsLayout::LoadAndShow(); }},
        {"faq", ShowFaq},
        {"bugreport", TryShowIssueReport},
        {"information", [] { ShowScreen<AppInfoMenuLayout>(); }},
    };
    for (const auto& [topic, onClick] : entries) {
        page->AddSpace();
        AddMenuEntry(*page, "account_" + topic + "_title", "account_" + topic + "_short_text", onClick);
    }
    page->AddSpace();
    page->AddButton("btn_logout", AppFlowObserver::OnLogoutClick, ButtonStyle::Secondary);
    page->AddBigSpace();
}

void AccountSettingsObserver::EmailVerificationCheck(const Action& successAction)
{
    // The action runs at once or not at all. If the popup appears instead, the action is dropped
    // and does not follow a later confirmation, so the participant has to start it again.
    if (!Settings::User().IsCitizenScienceAccount() || Settings::User().IsEmailVerified())
        return successAction();
    SystemPopupLayout::CreateYesNoQuestion(
        "popup_data_collection_title", "popup_data_collection_email_not_verified", RequestValidationLink);
}

void AccountSettingsObserver::RequestValidationLink()
{
    const Action request = [] {
        AccountRequests::SendConfirmationLink([] {
            SystemPopupLayout::CreateInfo("popup_data_collection_title", "popup_email_confirmation_requested_text");
        });
    };
    // SendConfirmationLink takes the name from the settings, so a missing one is loaded first. The
    // request follows even if loading fails, and then goes out without a name.
    if (Settings::NonPersistent().LoginName().isEmpty())
        AccountRequests::LoadLoginName(request);
    else
        request();
}

void AccountSettingsObserver::ShowEmailConfirmation(const EmailConfirmationLayout::Options& options)
{
    ShowScreen<EmailConfirmationLayout>(options);
}

void AccountSettingsObserver::ShowIssueReport(bool isCitizenScience, const QString& contactEmail)
{
    ShowScreen<IssueReportLayout>(isCitizenScience, contactEmail);
}

void AccountSettingsObserver::TryShowIssueReport()
{
    // Without a contact address, the report goes under the participant's own.
    ShowScreen<IssueReportLayout>(true, QString())->RemindToConfirmEmail();
}

void AccountSettingsObserver::ShowDeleteAccountPopup()
{
    // Cancel also answers the back key, so leaving the popup that way deletes nothing.
    SystemPopupLayout::CreateCustomQuestion("popup_header_ask_delete_account", "popup_message_ask_delete_account",
        Emoji::Question,
        {{.Text = "btn_cancel", .Style = ButtonStyle::Secondary, .AnswersBackKey = true},
            {"btn_delete_account", ButtonStyle::SecondaryDangerous,
                [] { AuthenticationObserver::Instance().StartTwoFactorAuth(DeleteAccount); }}});
}

void AccountSettingsObserver::OnKeyStoreFailed()
{
    // The reset stores a new key, which fails again if the key store is broken for good.
    if (_settingsReset.IsRunning())
        return;
    // The old values go first, as they cannot be read under a new key.
    Settings::DeleteAll();
    _settingsReset = StartRoutine(ResetSettingsRoutine());
}

Routine AccountSettingsObserver::ResetSettingsRoutine()
{
    // Suspends before the settings are initialized, so _settingsReset already holds this routine
    // by then. A failure that Initialize reports finds it running and starts no second reset.
    co_await WaitForEndOfFrame();
    Settings::Initialize();
    // This was the second try. Nothing may be encrypted under a key that the next start would not find.
    if (!Settings::Initialized()) {
        LogError(this, "The device key could not be replaced.");
        CommonPopups::ShowDeviceKeyUnusable();
        co_return;
    }
    // The deleted settings held the tokens of the login too, so the participant has to log in
    // again.
    AuthenticationObserver::Instance().EndLocalLogin();
}

}
