/*
 * Builds the login page in one of two forms and passes the entered name and password to the
 * listeners of the submit signal. Both forms share AddForm, which creates the fields and the login
 * button and ties the button's state to the fields' text. One of the two Show methods has to run
 * first, since UpdateLoginButton reads fields that exist only after it.
 */
#include "screens/flow/login/StudyLoginLayout.h"

#include "app/localization/Loca.h"
#include "host/core/HostLog.h"
#include "screens/flow/FormPage.h"
#include "ui/kit/base/Helper.h"
#include "ui/kit/widgets/GreyButton.h"

namespace Quorvane::Veltaro {

namespace Contents = Globals::Contents;

StudyLoginLayout::StudyLoginLayout()
{
    FormPage::Arrange(*this);
}

void StudyLoginLayout::ShowStudyLogin()
{
    AddForm("login_description", "placeholder_enter_user_name", "login_missing_name");
    constexpr auto& Values = Contents::TextAutoHeight.Value;
    _registrationInfoLink = AddText("login_details");
    _registrationInfoLink->SetValueOverride(Values.IsMultiline, false);
    _registrationInfoLink->SetValueOverride(Values.HorizontalAlignment, "center");
    _registrationInfoLink->SetValueOverride(Values.OptimizedFontSize, LayoutConstants::FontSizes::SmallTextSize);
    FormPage::OnLinkClicked(*this, _registrationInfoLink, [this] { _registrationInfoClicked(); });
    AddSpace();
}

void StudyLoginLayout::ShowCsLogin()
{
    AddForm("login_description_cs", "email_question_placeholder", "form_missing_email");
    _registrationButton = AddButton("btn_register", {}, ButtonStyle::Secondary);
    AddSpace();
}

void StudyLoginLayout::AddForm(
    const LocalizedString& description, const LocalizedString& namePlaceholder, const QString& nameMissingKey)
{
    AddDoubleBigSpace();
    _header = AddHeader("header_login");
    _text = AddText(description);
    _userNameField = FormPage::AddField(*this, Contents::InputField, namePlaceholder);
    _passwordField = FormPage::AddField(*this, Contents::PasswordInputField, "placeholder_enter_password");
    // The negative space takes back some of the gap, which moves the link closer to the password
    // field.
    AddSpace(-LayoutConstants::Spaces::DoubleRegular);
    _forgotPasswordLink = AddLocalized(MainContainer(), Contents::Link, "login_forgot_password");
    AddSpace(10);
    _loginButton = AddButton("btn_login", [this] { Submit(); });
    // The key is captured by value, as the text is looked up after AddForm has returned. With both
    // fields empty, the name is asked for first.
    GreyButton::SayWhatIsMissing(_loginButton, this, [this, nameMissingKey] {
        return Loca::Get(FormPage::TextOf(*_userNameField).isEmpty() ? nameMissingKey : "login_missing_password");
    });
    AddSpace();

    for (const ContentDataPtr& field : {_userNameField, _passwordField})
        FormPage::OnTextChanged(this, field, [this](const QString&) { UpdateLoginButton(); });
    // The fields are empty again when the participant comes back from another page, by whatever way.
    Layout()->OnLinkedObjectCreated(this, [this] { UpdateLoginButton(); });
    // No text has changed yet, so the first state is set here: empty fields leave the button grey.
    UpdateLoginButton();
}

void StudyLoginLayout::UpdateLoginButton()
{
    _loginButton->SetInteractible(
        !FormPage::TextOf(*_userNameField).isEmpty() && !FormPage::TextOf(*_passwordField).isEmpty());
}

void StudyLoginLayout::Create(bool forceReinstantiation)
{
    ContentPageLayout::Create(forceReinstantiation);
    Helper::ShowBackgroundCircles();
}

void StudyLoginLayout::Close()
{
    // Listeners of the submit signal last for one showing and have to connect again after a close.
    _submitAction.Clear();
    ContentPageLayout::Close();
}

void StudyLoginLayout::Submit()
{
    // The field is tested before it is read, as it is null until a form is added. A submit off
    // screen is logged and raises no signal.
    if (Layout()->IsInScene() && !Layout()->IsClosed() && _userNameField && _userNameField->Object()) {
        _submitAction(FormPage::TextOf(*_userNameField), FormPage::TextOf(*_passwordField));
    } else {
        HostLog::Error(
            "Layout is not present in scene but button has been clicked! The space-time-continuum has broken.");
    }
}

}
