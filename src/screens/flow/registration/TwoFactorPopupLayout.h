/*
 * Declares the popup that callers show through the factory and then steer through its setters. The
 * popup keeps no record of the code or of the countdown: the caller pushes each state in and reads
 * the input back.
 */
#pragma once

#include "ui/kit/base/LayoutWrapperBase.h"

namespace Quorvane::Veltaro {

/// The popup into which a two-factor code is typed.
class TwoFactorPopupLayout : public LayoutWrapperBase {
public:
    using TextAction = std::function<void(QString)>;

    // Leaves the texts and clicks unset apart from the input's placeholder;
    // CreateDefaultTwoFactorPopup adds the rest.
    TwoFactorPopupLayout();

    /// Shows it with the usual texts and a disabled continue button. Any callback may be empty.
    static std::shared_ptr<TwoFactorPopupLayout> CreateDefaultTwoFactorPopup(Action moreInfoAction,
        Action continueAction, Action resendCodeAction, Action closeAction, TextAction onValueChanged,
        TextAction onEndEdit = {});

    // These references point into the popup, so whoever needs a part for longer than the popup
    // lives has to copy the pointer.
    const ContentDataPtr& Header() const { return _header; }
    const ContentDataPtr& MessageText() const { return _messageText; }
    const ContentDataPtr& InfoText() const { return _infoText; }
    const ContentDataPtr& CodeInput() const { return _codeInput; }
    const ContentDataPtr& CountDownText() const { return _countDownText; }
    const ContentDataPtr& ContinueButton() const { return _continueButton; }
    const ContentDataPtr& ResendCodeButton() const { return _resendCodeButton; }
    const ContentDataPtr& CloseButton() const { return _closeButton; }

    // Takes a translation key, not finished text, and adds no click event.
    void SetHeaderText(const QString& key) { Configure(_header, key); }
    void SetMessageText(const QString& key) { Configure(_messageText, key); }
    void ConfigureInfoWithPopupButton(const QString& key, Action onClick);
    void ConfigureContinueButtonButton(const QString& key, Action onClick);
    void ConfigureResendCodeButtonButton(const QString& key, Action onClick);
    void AddCloseButtonEvent(Action onClick);

    void SetContinueButtonInteractableState(bool enabled);
    void DisplayInputFieldErrorOutline(bool displayError);
    void SetCountDownOrErrorText(const QString& text, bool isError);

    QString GetInputString() const;
    void SetInputString(const QString& text);
    // Goes through SetInputString, so it does nothing either while the field is not there yet.
    void ClearInputField() { SetInputString({}); }

private:
    // The one way by which texts and clicks reach the header, the message, the info text and both
    // lower buttons. The close button has no text and goes around it.
    void Configure(const ContentDataPtr& content, const QString& key, Action onClick = {});

    // Set by the constructor in this order, and not replaced by any method here.
    ContentDataPtr _header;
    ContentDataPtr _messageText;
    ContentDataPtr _infoText;
    ContentDataPtr _codeInput;
    ContentDataPtr _countDownText;
    ContentDataPtr _continueButton;
    ContentDataPtr _resendCodeButton;
    ContentDataPtr _closeButton;
};

}
