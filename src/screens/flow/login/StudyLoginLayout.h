#pragma once

#include "ui/kit/pages/ContentPageLayout.h"

namespace Quorvane::Veltaro {

/// The login page, in one form for study participants and in another for citizen scientists.
class StudyLoginLayout : public ContentPageLayout {
public:
    /// With the user name and the password.
    using LoginEventHandler = Signal<const QString&, const QString&>;

    StudyLoginLayout();

    /// One of these two fills the page.
    void ShowStudyLogin();
    void ShowCsLogin();

    LoginEventHandler& SubmitAction() { return _submitAction; }
    Signal<>& RegistrationInfoClicked() { return _registrationInfoClicked; }

    const ContentDataPtr& Header() const { return _header; }
    const ContentDataPtr& Text() const { return _text; }
    const ContentDataPtr& UserNameField() const { return _userNameField; }
    const ContentDataPtr& PasswordField() const { return _passwordField; }
    const ContentDataPtr& LoginButton() const { return _loginButton; }
    const ContentDataPtr& ForgotPasswordLink() const { return _forgotPasswordLink; }
    /// Each form has one of these two; the other is null.
    const ContentDataPtr& RegistrationButton() const { return _registrationButton; }
    const ContentDataPtr& RegistrationInfoLink() const { return _registrationInfoLink; }

    void Create(bool forceReinstantiation = false) override;
    void Close() override;
    void Submit();

private:
    /// `nameMissingKey` says what a grey login button lacks while the first field is empty.
    void AddForm(
        const LocalizedString& description, const LocalizedString& namePlaceholder, const QString& nameMissingKey);
    void UpdateLoginButton();

    LoginEventHandler _submitAction;
    Signal<> _registrationInfoClicked;
    ContentDataPtr _header;
    ContentDataPtr _text;
    ContentDataPtr _userNameField;
    ContentDataPtr _passwordField;
    ContentDataPtr _loginButton;
    ContentDataPtr _forgotPasswordLink;
    ContentDataPtr _registrationButton;
    ContentDataPtr _registrationInfoLink;
};

}
