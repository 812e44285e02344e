/*
 * Fills the information menu with entries that depend on the account, and carries out what they
 * start. Citizen science accounts get the terms of use and the privacy notice, while others get
 * contact, issue report and logout, plus the adviser if they have a companion. Plain entries open
 * a text page whose keys are built from one word. The entry for the user's data leads through a
 * chain of callbacks, from an explanatory page to the request and a popup with its outcome.
 */
#include "screens/home/menu/AppInfoMenuLayout.h"

#include "app/NetworkErrorPopups.h"
#include "app/settings/Settings.h"
#include "foundation/logging/LogExtensions.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/SubjectsApi.h"
#include "rest/endpoints/studies/StudyContactApi.h"
#include "screens/flow/AppFlowObserver.h"
#include "screens/flow/AuthenticationObserver.h"
#include "screens/flow/network/RequestPopups.h"
#include "screens/home/ContactViews.h"
#include "screens/home/account/AccountSettingsObserver.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro {
namespace {

namespace Contents = Globals::Contents;

// Marks the log lines of this code and is passed as the first argument of the adviser broadcast.
constexpr auto Name = "AppInfoLayout";

void UserDataSuccessResponse()
{
    SystemPopupLayout::CreateInfo("popup_data_collection_title", "popup_data_collection_text");
}

void UserDataFailResponse(const Api::ErrorResponse& response)
{
    LogInfoFormat(Name, "UserDataFailResponse: {0}", response.Data());
    const char* text = "popup_data_collection_error_study";
    // The account is tested before the outcome, so a citizen science account gets its own text
    // even when the outcome is "not found". The text about the missing e-mail is left to study
    // accounts.
    if (Settings::User().IsCitizenScienceAccount()) {
        text = "popup_data_collection_error_cs";
    } else if (response.Outcome().IsNotFound()) {
        text = "popup_data_collection_error_no_email_study";
        LogError(Name, "Error Requesting User Data! - E-mail not found for current Study!");
    }
    LogErrorFormat(Name, "Error Requesting User Data! - ErrorCode: {0}", response.StatusCode());
    SystemPopupLayout::CreateError("popup_header_default_error", text);
}

/// What may pass is offered again, without a second code.
void SendUserDataRequest()
{
    // Both callbacks are bound to the session of the observer, because this free function has no
    // page to bind them to.
    const Owner session = AuthenticationObserver::Instance().Session();
    // The function passes itself on as the retry, which therefore skips RequestUserData and its
    // second factor. Only a fault that ShowPassingFault turns down gets the final error popup.
    const auto failed = [](const Api::ErrorResponse& failure) {
        if (!RequestPopups::ShowPassingFault(failure, SendUserDataRequest))
            UserDataFailResponse(failure);
    };
    // Held until the function returns, so it spans the line that issues the request.
    const ScopedHold quiet = NetworkErrorPopups::Quiet();
    Api::Swagger::SubjectsApi().ApiV1SubjectsCurrentRequestUserDataPostAsyncWithHttpInfo(
        Bind(session, UserDataSuccessResponse), Bind(session, failed));
}

void RequestUserData()
{
    // Only citizen science accounts have to pass the second factor; the request is its
    // continuation.
    if (Settings::User().IsCitizenScienceAccount())
        AuthenticationObserver::Instance().StartTwoFactorAuth(SendUserDataRequest);
    else
        SendUserDataRequest();
}

void OnDataCollectionClick(bool isCitizenScienceAccount)
{
    const auto page = AppInfoLayout::ShowInfo("info_data_collection_title",
        isCitizenScienceAccount ? "info_data_collection_cs_text" : "info_data_collection_study_text");
    // The user data is refreshed first, and only then does the e-mail check run, with
    // RequestUserData as its continuation. Calling the request directly would skip the check.
    page->AddButton("btn_data_collection", [] {
        AuthenticationObserver::Instance().UpdateUserData(
            true, [] { AccountSettingsObserver::EmailVerificationCheck(RequestUserData); });
    });
}

}

AppInfoMenuLayout::AppInfoMenuLayout()
{
    // As in the account menu: a refresh of the user data that one of these pages asks for leaves home as it is.
    Settings::NonPersistent().SetAppState(AppState::Menu);
    InitializeHeader("account_information_title", {}, &AppInfoLayout::AddBigSpace);
    SetSpacing(0);
    // The kind of account and the companion flag are read once, here. A later change shows only
    // when the menu is constructed again.
    ShowAppInfo(Settings::User().IsCitizenScienceAccount(), Settings::User().HasCompanion());
}

void AppInfoMenuLayout::ShowAppInfo(bool isCitizenScienceAccount, bool hasCompanion)
{
    AddDoubleBigSpace();
    if (isCitizenScienceAccount) {
        AddInformationButton("terms_of_use");
        AddInformationButton("privacy_notice");
    } else {
        if (hasCompanion) {
            AddCompanionInfoButton(
                "adviser_button_title", [] { Broadcast(Name, AppCycleEvents::CompanionAdviserMainScreenRequested); });
        }
        AddCompanionInfoButton("info_contact_title", [this] { ShowContact(); });
        AddCompanionInfoButton("account_bugreport_title", [this] { TryShowIssueReport(); });
    }
    // Copies the flag, since the parameter is gone by the time of the click.
    AddCompanionInfoButton("info_data_collection_title", [=] { OnDataCollectionClick(isCitizenScienceAccount); });
    AddInformationButton("imprint");
    // This row only displays something: it has no action and no arrow, and its title is given the
    // app version for %version%.
    AddInformationButton("version", false, {{"%version%", Settings::AppInfo().AppVersion()}});
    if (!isCitizenScienceAccount)
        AddCompanionInfoButton("btn_logout", AppFlowObserver::OnLogoutClick, false, true);
}

void AppInfoMenuLayout::AddInformationButton(
    const QString& category, bool isInteractable, const TextPlaceholders::Pairs& parameters)
{
    // The category "imprint" gives the keys "info_imprint_title" and "info_imprint_text", so a new
    // category needs both.
    const QString title = "info_" + category + "_title";
    const Action open = [title, category] { ShowInfo(title, "info_" + category + "_text"); };
    // The button is made with an empty caption and localized again here, because
    // AddCompanionInfoButton has no parameter for placeholders.
    Localize(AddCompanionInfoButton({}, isInteractable ? open : Action(), isInteractable),
        Contents::FaqButton.Value.Title, title, parameters);
}

ContentDataPtr AppInfoMenuLayout::AddCompanionInfoButton(
    const QString& caption, Action onClick, bool showArrow, bool useSecondaryColors)
{
    // Title and arrow are set below through the fields of FaqButton for either template, so the
    // secondary one must have the same fields.
    ContentDataPtr button = AddContent(useSecondaryColors ? Contents::SecondaryFaqButton.Id : Contents::FaqButton.Id);
    Localize(button, Contents::FaqButton.Value.Title, caption);
    button->SetValueOverride(Contents::FaqButton.Value.Arrow, showArrow);
    // An empty action makes the button inert. This has to be read before the action is moved into
    // the event.
    button->SetInteractible(onClick != nullptr);
    if (onClick)
        button->AddCustomEvent(this, std::move(onClick));
    return button;
}

void AppInfoMenuLayout::ShowContact()
{
    // The page is made inside the callback, so it opens with the contact at hand and not blank.
    ContactViews::RequestComplete(this, [](const ContactInfo& contact) {
        const auto page = CreateLayout(nullptr);
        page->InitializeHeader("info_contact_title", {}, &AppInfoLayout::AddBigSpace);
        ContactViews::AddPageBody(*page, contact);
    });
}

void AppInfoMenuLayout::TryShowIssueReport()
{
    // One callback serves both outcomes, and its default argument stands for a call without a
    // reply. A missing reply and a reply without an address both end in an empty string, and so in
    // the popup; the report opens only with an address.
    const auto answered = Bind(this, [](const std::optional<Api::StudyContactResponse>& reply = {}) {
        const QString email = reply ? reply->Email().value_or("") : "";
        email.isEmpty() ? ContactViews::ShowContactFailPopup() : AccountSettingsObserver::ShowIssueReport(false, email);
    });
    Api::Swagger::StudyContactApi().ApiV1StudiesContactByIdGetAsync(Settings::User().StudyId(), answered, answered);
}

}
