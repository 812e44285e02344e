/*
 * Puts the two-factor popup together from one shared layout and changes it while it is open. The
 * constructor looks up the parts, the factory shows the popup and gives it texts and callbacks,
 * and the setters later write value overrides onto the same parts. The typed text lives in an
 * input field component, so the factory waits for the linked object before it connects the text
 * callbacks.
 */
#include "screens/flow/registration/TwoFactorPopupLayout.h"

#include "screens/flow/FormPage.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

namespace Colors = LayoutConstants::Colors;

constexpr auto& Parts = Globals::Layouts::_2FAPopup.Content;

}

// The base has to be built first, because each lookup here goes through Layout().
TwoFactorPopupLayout::TwoFactorPopupLayout()
    : LayoutWrapperBase(Globals::Layouts::_2FAPopup, Globals::Tags::LayoutParent.Popup)
    , _header(Layout()->GetContent(Parts.Header))
    , _messageText(Layout()->GetContent(Parts.Text))
    , _infoText(Layout()->GetContent(Parts.TextAutoHeightWithButton))
    , _codeInput(Layout()->GetContent(Parts.InputFieldOutline))
    , _countDownText(Layout()->GetContent(Parts.SecondaryText))
    , _continueButton(Layout()->GetContent(Parts.MainButton))
    , _resendCodeButton(Layout()->GetContent(Parts.SecondaryButton))
    , _closeButton(Layout()->GetContent(Parts.CloseButton))
{
    // The placeholder is set here rather than in the factory, so a popup built in another way has
    // it too.
    Localize(_codeInput, Parts.InputFieldOutline.Value.Placeholder, "placeholder_two_factor_auth");
}

std::shared_ptr<TwoFactorPopupLayout> TwoFactorPopupLayout::CreateDefaultTwoFactorPopup(Action moreInfoAction,
    Action continueAction, Action resendCodeAction, Action closeAction, TextAction onValueChanged, TextAction onEndEdit)
{
    auto popup = ShowScreen<TwoFactorPopupLayout>();
    popup->SetHeaderText("popup_title_two_factor_auth");
    popup->SetMessageText("popup_message_two_factor_auth");
    popup->ConfigureInfoWithPopupButton("popup_title_more_info_two_factor_auth", std::move(moreInfoAction));
    popup->ConfigureContinueButtonButton("btn_continue", std::move(continueAction));
    popup->ConfigureResendCodeButtonButton("btn_resend_code", std::move(resendCodeAction));
    popup->AddCloseButtonEvent(std::move(closeAction));
    // Nothing in this class enables the button again by itself. The caller has to do so, for
    // example from onValueChanged once the code looks complete.
    popup->SetContinueButtonInteractableState(false);
    // The lambda takes the raw pointer on purpose: a shared one, kept by the popup's own input
    // content, could keep the popup alive. The owner passed as the first argument ties the
    // callback to the popup.
    popup->_codeInput->OnLinkedObjectCreated(popup, [popup = popup.get(), onValueChanged, onEndEdit] {
        InputField* field = popup->_codeInput->FindComponent<InputField>();
        field->ValueChanged().Connect(popup, onValueChanged);
        field->EditEnded().Connect(popup, onEndEdit);
    });
    return popup;
}

void TwoFactorPopupLayout::ConfigureInfoWithPopupButton(const QString& key, Action onClick)
{
    Configure(_infoText, key, std::move(onClick));
}

void TwoFactorPopupLayout::ConfigureContinueButtonButton(const QString& key, Action onClick)
{
    Configure(_continueButton, key, std::move(onClick));
}

void TwoFactorPopupLayout::ConfigureResendCodeButtonButton(const QString& key, Action onClick)
{
    Configure(_resendCodeButton, key, std::move(onClick));
}

void TwoFactorPopupLayout::AddCloseButtonEvent(Action onClick)
{
    _closeButton->AddCustomEvent(this, std::move(onClick));
}

// The text is written through the value id of the Text part, whatever content is passed, so
// headers and buttons must take that same value. An empty action adds no event, which is how plain
// texts come through here.
void TwoFactorPopupLayout::Configure(const ContentDataPtr& content, const QString& key, Action onClick)
{
    Localize(content, Parts.Text.Value.Text, key);
    if (onClick)
        content->AddCustomEvent(this, std::move(onClick));
}

void TwoFactorPopupLayout::SetContinueButtonInteractableState(bool enabled)
{
    _continueButton->SetValueOverride(Parts.MainButton.Value.Interactable, enabled);
    // The value gives the look; this also holds back the click events.
    _continueButton->SetInteractible(enabled);
}

// False writes white over the outline instead of removing the override, so white is the normal
// colour whatever the layout says.
void TwoFactorPopupLayout::DisplayInputFieldErrorOutline(bool displayError)
{
    _codeInput->SetValueOverride(
        Parts.InputFieldOutline.Value.Color, displayError ? Colors::ErrorRedHex : Colors::White);
}

// Countdown and error share one line. Each call sets both text and colour, so a countdown that
// follows an error turns grey again. The text is shown as given and is not looked up as a key.
void TwoFactorPopupLayout::SetCountDownOrErrorText(const QString& text, bool isError)
{
    _countDownText->SetValueOverride(Parts.SecondaryText.Value.Text, text);
    _countDownText->SetValueOverride(
        Parts.SecondaryText.Value.Color, isError ? Colors::ErrorRedHex : Colors::FontGreyHex);
}

QString TwoFactorPopupLayout::GetInputString() const
{
    return FormPage::TextOf(*_codeInput);
}

// While there is no input field component, the text is dropped and not kept for later.
void TwoFactorPopupLayout::SetInputString(const QString& text)
{
    if (InputField* field = _codeInput->FindComponent<InputField>())
        field->SetText(text);
}

}
