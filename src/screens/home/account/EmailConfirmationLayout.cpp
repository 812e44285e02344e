/*
 * Builds a page from the caller's texts and actions, with the present address filled in for
 * checking. The button passes the field's text to TriggerChangeEmailAddress: an unchanged address
 * gets its link again, another one replaces it.
 */
#include "screens/home/account/EmailConfirmationLayout.h"

#include "app/settings/Settings.h"
#include "app/text/StringValidation.h"
#include "host/text/RichTextTags.h"
#include "screens/flow/FormPage.h"
#include "ui/kit/widgets/GreyButton.h"

namespace Quorvane::Veltaro {

EmailConfirmationLayout::EmailConfirmationLayout(const Options& options)
    : AccountPageLayout(options.headerTextKey)
{
    constexpr auto& Values = Globals::Contents::InputField.Value;
    if (options.closeButtonClick) {
        SetCloseButtonVisibility(true);
        CloseButton()->AddCustomEvent(this, options.closeButtonClick);
    }
    AddSpace();
    AddText(options.descriptionTextKey);
    AddSpace();

    const QString& email = Settings::NonPersistent().Email();
    const ContentDataPtr field = FormPage::AddEmailField(*this);
    // A given key is localized. The address is shown as it is, and so has to be escaped.
    Localize(field, Values.Placeholder,
        options.emailPlaceHolderKey.isEmpty() ? RichTextTags::Escape(email) : options.emailPlaceHolderKey);
    field->SetValueOverride(Values.Text, email);
    // onLinkSend is copied into the lambda, because the options are a reference that may be gone
    // by the time of the click.
    const ContentDataPtr send = AddButton(options.continueButtonKey,
        [this, field, onLinkSend = options.onLinkSend] { TriggerChangeEmailAddress(*field, onLinkSend); });
    GreyButton::SayWhatIsMissing(send, this, "form_missing_email");
    ContentData* button = send.get();
    AddSpace();

    const auto validate = [button](
                              const QString& text) { button->SetInteractible(StringValidation::IsValidEmail(text)); };
    // The listener reports later changes only, so the filled-in address is checked here.
    validate(email);
    FormPage::OnTextChanged(this, field, validate);
}

}
