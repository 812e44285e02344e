/*
 * Checks a new password while it is typed and sends it with the old one after a two-factor code.
 * Each change in a field runs Validate, which updates the marks at the fields and the save button.
 * Save checks once more, fixes the request, and lets SendNewPassword report back through one of
 * two actions: success leaves the page, refusal shows a popup and clears the new password.
 */
#include "screens/home/account/EditPasswordLayout.h"

#include "app/NetworkErrorPopups.h"
#include "app/localization/Loca.h"
#include "app/settings/Settings.h"
#include "foundation/logging/LogExtensions.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/UsersApi.h"
#include "screens/flow/AuthenticationObserver.h"
#include "screens/flow/FormPage.h"
#include "screens/flow/network/RequestPopups.h"
#include "ui/kit/input/PasswordInputFieldHelper.h"
#include "ui/kit/popups/SystemPopupLayout.h"
#include "ui/kit/widgets/GreyButton.h"

namespace Quorvane::Veltaro {
namespace {

/// What may pass is offered again, without a second code. Anything else leaves the present password as it was.
void SendNewPassword(const Api::ChangePasswordRequest& request, const Action& changed, const Action& refused)
{
    // Holds copies of the request and both actions, so that a retry can repeat the call after this
    // function has returned. Exactly one path is taken for each failure: the offer to retry, or
    // `refused`.
    const auto failed = [request, changed, refused](const Api::ErrorResponse& failure) {
        const Action again = [request, changed, refused] { SendNewPassword(request, changed, refused); };
        if (!RequestPopups::ShowPassingFault(failure, again))
            refused();
    };
    const ScopedHold quiet = NetworkErrorPopups::Quiet();
    Api::Swagger::UsersApi().ApiV1UsersCurrentPasswordPutAsyncWithHttpInfo(
        request, [changed](const Api::ApiResponse<Api::NoResult>&) { changed(); },
        Bind(AuthenticationObserver::Instance().Session(), failed));
}

}

EditPasswordLayout::EditPasswordLayout()
    : AccountPageLayout("change_password_header")
    , _requirements(*this)
{
    AddText("change_password_text");
    AddSpace();
    AddPasswordTip(*this);
    // The listeners of these fields use _saveButton, _new and _confirmation, which are set further
    // down. No field may change its text before the constructor has set them all.
    _old = AddPasswordField("change_password_placeholder_old");
    _new = AddPasswordField("change_password_placeholder_new");
    MainContainer()->AddContent(_requirements.Box());
    AddSecondaryHeader("change_password_confirm_password")
        ->SetValueOverride(
            Globals::Contents::SecondaryHeaderAutoHeight.Value.Color, LayoutConstants::Colors::DisabledGreyHex);
    _confirmation = AddPasswordField("change_password_placeholder_new_confirm");
    _saveButton = AddButton("btn_save_changes", [this] { Save(); });
    _saveButton->SetInteractible(false);
    GreyButton::SayWhatIsMissing(_saveButton, this, [this] { return Missing(); });
    AddSpace();
}

ContentDataPtr EditPasswordLayout::AddPasswordField(const LocalizedString& placeholder)
{
    ContentDataPtr field = FormPage::AddField(*this, Globals::Contents::PasswordInputField, placeholder);
    // Each of the three fields triggers the full check, since a change to the new password can
    // also break or restore the match with the confirmation.
    FormPage::OnTextChanged(this, field, [this](const QString&) { _saveButton->SetInteractible(Validate()); });
    return field;
}

bool EditPasswordLayout::Validate()
{
    // Marks one field as valid or invalid and hands the result back. The outcome is worked out
    // beforehand, so the lambda for the helper just returns it.
    const auto show = [this](const ContentDataPtr& field, bool isValid, const char* validKey, const char* invalidKey) {
        return PasswordInputFieldHelper::ValidateAndUpdate(
            field->FindComponent<InputField>(), field, *this, validKey, invalidKey, [isValid] { return isValid; });
    };
    const QString password = FormPage::TextOf(*_new);
    // Both results are stored before they are combined. Written as one && expression, a password
    // that breaks the rules would skip the second call and leave an outdated mark at the
    // confirmation.
    const bool meetsRules =
        show(_new, _requirements.Validate(password), "change_password_new_valid", "change_password_new_invalid");
    const bool matches = show(_confirmation, FormPage::TextOf(*_confirmation) == password, "change_password_match",
        "change_password_mismatch");
    // Even a flawless password cannot be saved while the address is unconfirmed.
    return meetsRules && matches && Settings::User().IsEmailVerified();
}

// Goes through the conditions of Validate and names the first that fails; the mismatch is what
// remains. A new condition there needs its reason here, or the button would blame the mismatch.
LocalizedString EditPasswordLayout::Missing() const
{
    if (!Settings::User().IsEmailVerified())
        return Loca::Get("form_confirm_email_first");
    if (!_requirements.Validate(FormPage::TextOf(*_new)))
        return Loca::Get("form_password_rules");
    return Loca::Get("form_password_mismatch");
}

void EditPasswordLayout::Save()
{
    if (!Validate())
        return LogError("EditPasswordLayout", "Password input corrupt.");

    // The texts are read before the code is asked for, so later edits to the fields do not reach
    // the request.
    const Api::ChangePasswordRequest request(FormPage::TextOf(*_old), FormPage::TextOf(*_new));
    const Action changed = Bind(this, [this] { NavigateBack(); });
    const Action clear = Bind(this, [this] { ClearNewPassword(); });
    // Bound to the session, so a refusal is reported even if the page has been left. Clearing the
    // fields is bound to the page and then does nothing.
    const Action refused = Bind(AuthenticationObserver::Instance().Session(), [clear] {
        SystemPopupLayout::CreateWithOkButton(
            "changed_to_old_password_title", "changed_to_old_password_text", Emoji::Error, clear);
    });
    AuthenticationObserver::Instance().StartTwoFactorAuth([=] { SendNewPassword(request, changed, refused); });
}

void EditPasswordLayout::ClearNewPassword()
{
    // The old password stays in its field, so only the new one has to be typed again.
    for (const ContentDataPtr& field : {_new, _confirmation})
        field->SetValueOverride(Globals::Contents::PasswordInputField.Value.Text, QString());
    _saveButton->SetInteractible(false);
}

}
