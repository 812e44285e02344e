/*
 * Shows the present address in a field and passes the edited text to TriggerChangeEmailAddress,
 * which changes the address or has its link sent again. Validate decides on the button and the
 * line about the unconfirmed address, and runs at the start, on each change of the text and after
 * the backend has answered.
 */
#include "screens/home/account/EditEmailLayout.h"

#include "app/localization/Loca.h"
#include "app/settings/Settings.h"
#include "app/text/StringValidation.h"
#include "screens/flow/FormPage.h"
#include "ui/kit/widgets/GreyButton.h"

namespace Quorvane::Veltaro {

EditEmailLayout::EditEmailLayout()
    : AccountPageLayout("account_setting_edit_email_header")
{
    constexpr float SmallSpace = LayoutConstants::Spaces::HalfRegular;
    const QString& email = Settings::NonPersistent().Email();
    AddSpace(SmallSpace);
    AddText("account_setting_edit_email_message");
    AddSpace(SmallSpace);
    const ContentDataPtr field = FormPage::AddEmailField(*this);
    field->SetValueOverride(Globals::Contents::InputField.Value.Text, email);
    _verificationLine = AddEmailVerificationText();
    AddSpace(SmallSpace);
    _sendButton = AddButton("btn_send_confirmation", [this, field] { TriggerChangeEmailAddress(*field, {}); });
    // Given as a function, so the reason fits the text present when it is needed.
    GreyButton::SayWhatIsMissing(_sendButton, this, [field] {
        const bool isUnchanged = FormPage::TextOf(*field) == Settings::NonPersistent().Email();
        return Loca::Get(isUnchanged ? "form_missing_new_email" : "form_missing_email");
    });
    AddSpace();

    // Validate uses _sendButton and _verificationLine, so both must be set before this first call.
    Validate(email);
    FormPage::OnTextChanged(this, field, std::bind_front(&EditEmailLayout::Validate, this));
    // The answer may change the stored flag, and with it the rule for the button: an unchanged
    // address could have its link sent again before, but once confirmed it leaves nothing to send.
    if (_verificationLine)
        UpdateEmailVerificationText(
            _verificationLine, [this, field](bool, const auto&) { Validate(FormPage::TextOf(*field)); });
}

void EditEmailLayout::Validate(const QString& text)
{
    const bool isUnchanged = text == Settings::NonPersistent().Email();
    // A confirmed address has to be replaced by a different, valid one. While it is unconfirmed,
    // the unchanged text is accepted as well.
    _sendButton->SetInteractible(
        !Settings::User().IsEmailVerified() || (!isUnchanged && StringValidation::IsValidEmail(text)));
    // The line speaks of the stored address, so it hides while another one is being typed.
    if (_verificationLine)
        _verificationLine->SetVisible(isUnchanged);
}

}
