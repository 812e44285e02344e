/*
 * Leads a newcomer from the address through password, language and terms to an account and its
 * first login. The pages hand address and password on by value in their callbacks. Once the terms
 * are accepted, two coroutines follow: one creates the account, the other logs in with the user
 * name that the backend returned. A passing fault offers the failed request again, while other
 * failures are shown and lead back to the login.
 */
#include "screens/flow/registration/Registration.h"

#include "app/NetworkErrorPopups.h"
#include "app/localization/Loca.h"
#include "app/text/StringValidation.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/LoginApi.h"
#include "rest/endpoints/accounts/SubjectsApi.h"
#include "screens/flow/AuthenticationObserver.h"
#include "screens/flow/FormPage.h"
#include "screens/flow/network/RequestPopups.h"
#include "screens/flow/onboarding/SettingsAndOnboarding.h"
#include "screens/flow/registration/PasswordRequirementsBoxContent.h"
#include "screens/flow/terms/LegalTermsLayout.h"
#include "ui/kit/input/PasswordInputFieldHelper.h"
#include "ui/kit/popups/SystemPopupLayout.h"
#include "ui/kit/widgets/GreyButton.h"

namespace Quorvane::Veltaro::Registration {
namespace {

using namespace Api;

void BackToFirstPage()
{
    Broadcast("Registration", AppCycleEvents::RequestUserLogin);
}

/// A page with one field, which gets its text back when the participant returns.
class EntryPage : public ContentPageLayout {
protected:
    explicit EntryPage(PageButtons buttons = {})
        : ContentPageLayout(buttons)
    {
        FormPage::Arrange(*this);
    }

    /// Ends the page with a continue button, which is enabled while the field's text is valid, and says otherwise
    /// the words of `missingKey`.
    void AddContinueButton(const ContentDataPtr& field, std::function<bool(const QString&)> isValid,
        const QString& missingKey, Action onContinue)
    {
        const ContentDataPtr added = AddButton("btn_continue", std::move(onContinue));
        GreyButton::SayWhatIsMissing(added, this, missingKey);
        ContentData* button = added.get();
        // Disabled from the start, since the field is empty and no change of text has been
        // reported yet.
        button->SetInteractible(false);
        AddSpace();
        // The text is kept even when it is not valid, so that a half-typed entry comes back as
        // well.
        FormPage::OnTextChanged(this, field, [this, button, isValid = std::move(isValid)](const QString& text) {
            _entered = text;
            button->SetInteractible(isValid(text));
        });
        // Runs whenever the field's object is created, the first time with an empty text. SetText
        // gets a copy, because the handler above assigns to _entered when the text changes, and
        // the argument must not change under the call.
        field->OnLinkedObjectCreated(
            this, [this, field = field.get()] { field->FindComponent<InputField>()->SetText(QString(_entered)); });
    }

    const QString& Entered() const { return _entered; }

private:
    QString _entered;
};

class PasswordPage : public EntryPage {
public:
    explicit PasswordPage(const QString& email)
        : EntryPage({.hasCloseButton = true})
        , _requirements(*this)
    {
        CloseButton()->AddCustomEvent(this, BackToFirstPage);
        AddDoubleBigSpace();
        AddHeader("account_setting_password");
        AddText("register_password_text");
        AddPasswordTip(*this);
        // Must be set before the continue button is added, because Validate, which that button's
        // check calls, uses the field.
        _field = FormPage::AddField(*this, Globals::Contents::PasswordInputField, "account_setting_password");
        MainContainer()->AddContent(_requirements.Box());
        AddSpace(44);
        AddContinueButton(_field, std::bind_front(&PasswordPage::Validate, this), "form_password_rules",
            [this, email] { Continue(email); });
    }

private:
    bool Validate(const QString& password)
    {
        // The box is updated first, so its lines change with each check. The helper then gets the
        // finished result as a constant answer and shows its own valid or invalid message by it.
        const bool meetsRules = _requirements.Validate(password);
        return PasswordInputFieldHelper::ValidateAndUpdate(_field->FindComponent<InputField>(), _field, *this,
            "change_password_new_valid", "change_password_new_invalid", [meetsRules] { return meetsRules; });
    }

    // The language comes before the terms, because the registration request later sends the
    // current language code and the versions of the terms as Loca gives them. With the app in
    // "de-DE" or "en-US", the terms follow directly.
    void Continue(const QString& email) const
    {
        const auto showTerms = [email, password = Entered()] { ShowLegalTermsLayout(email, password); };
        const QStringList& languages = SettingsAndOnboarding::SUPPORTED_CITIZEN_SCIENCE_LANGUAGES;
        if (SettingsAndOnboarding::NeedsLanguageSelection(languages))
            SettingsAndOnboarding::ShowSpecialLanguageSelection(languages, true, showTerms);
        else
            showTerms();
    }

    PasswordRequirementsBoxContent _requirements;
    ContentDataPtr _field;
};

class EmailPage : public EntryPage {
public:
    EmailPage()
    {
        AddHeader("btn_register");
        AddText("register_email_text");
        AddSpace();
        AddContinueButton(FormPage::AddEmailField(*this), StringValidation::IsValidEmail, "form_missing_email",
            [this] { Continue(); });
    }

private:
    void Continue() const
    {
        // The address is copied when the button is tapped, so the password page gets the one that
        // was checked, even if the field changes before the reply.
        Swagger::SubjectsApi().ApiV1SubjectsUserNameByUserNameGetAsync(
            Entered(), Bind(this, [email = Entered()](const std::optional<UserNameValidationResponse>& reply) {
                // Only an explicit yes stops the participant. An empty reply, or one without the
                // value, counts as not taken, and the registration request then has the last word.
                if (reply && reply->Exists().value_or(false))
                    SystemPopupLayout::CreateInfo("register_mail_taken_header", "register_mail_taken_text");
                else
                    ShowScreen<PasswordPage>(email);
            }));
    }
};

/// `tryAgain` sends again what met a passing fault.
void Failed(const ErrorResponse& failure, Action tryAgain)
{
    // True means that the fault is being dealt with, with `tryAgain` as the way on, so neither the
    // failure popup nor the way back may follow.
    if (RequestPopups::ShowPassingFault(failure, std::move(tryAgain)))
        return;
    RequestPopups::ShowFailure(failure);
    BackToFirstPage();
}

void LoadUserData()
{
    // The login is announced from the callback, so that listeners to UserLoggedIn start after the
    // update of the user's data.
    AuthenticationObserver::Instance().UpdateUserData(
        true, [] { Broadcast("Registration", AppCycleEvents::UserLoggedIn); });
}

// Takes its texts by value: the coroutine's frame must own them across the wait, when the caller's
// strings may be gone. RegistrationRoutine does the same.
Routine LogInAsNewcomer(QString userName, QString password)
{
    std::shared_ptr<const WaitForAsyncCallWithHttpInfo<JWTResponse>> login;
    {
        // Held while the request is started and let go before the wait, so that it does not quiet
        // other requests in the meantime. Failed reports the fault of this one.
        const ScopedHold quiet = NetworkErrorPopups::Quiet();
        login = Swagger::LoginApi().ApiV1LoginPostYieldWithHttpInfo(AuthenticateUserCommand(userName, password));
    }
    co_await login;
    // A call that failed has no success info and passes nothing to AcceptLogin, so a failed call
    // and an unusable reply share the branch below.
    const auto& reply = login->SuccessInfo();
    if (!AuthenticationObserver::Instance().AcceptLogin(reply ? reply->Data() : std::nullopt, false)) {
        // The account is there: only the login is tried again.
        Failed(login->Failure(),
            [=] { AuthenticationObserver::Instance().StartRoutine(LogInAsNewcomer(userName, password)); });
        co_return;
    }

    AuthenticationObserver::SendLanguage();
    // The user's data is loaded when the participant confirms this popup, not before.
    SystemPopupLayout::CreateWithOkButton(
        "registration_complete_popup_header", "registration_complete_popup_text", Emoji::None, LoadUserData);
}

}

void StartRegistrationProcess()
{
    ShowScreen<EmailPage>();
}

void ShowLegalTermsLayout(const QString& email, const QString& password)
{
    ShowScreen<LegalTermsLayout>(LegalTermsLayout::Options{
        .headerKey = "accept_terms_title",
        .terms = LegalTermsLayout::CitizenScienceTerms(),
        .isStudy = false,
        .continueButtonText = "btn_register_now",
        // A second tap would ask for a second account, whose refusal would log the first one out. Whatever the
        // outcome of the first, this page is not shown again.
        .onLegalTermsAccepted =
            [=, isRegistering = std::make_shared<bool>(false)] {
                // The exchange returns the old value: false on the first tap, which starts the
                // routine, and true on later ones, which do nothing. The flag is shared, so copies
                // of this callback see the same one. A retry from Failed starts the routine
                // directly and is not held back by it.
                if (!std::exchange(*isRegistering, true))
                    AuthenticationObserver::Instance().StartRoutine(RegistrationRoutine(email, password));
            },
    });
}

Routine RegistrationRoutine(QString email, QString password)
{
    std::shared_ptr<const WaitForAsyncCallWithHttpInfo<RegisteredStudySubjectResponse>> joining;
    {
        const ScopedHold quiet = NetworkErrorPopups::Quiet();
        joining = Swagger::SubjectsApi().ApiV1SubjectsCitizenSciencePostYieldWithHttpInfo(
            JoinCitizenScienceStudyRequest(email, password, Loca::CurrentLanguageCode(),
                Loca::Get("legal_terms_version").ToString(), Loca::Get("security_terms_version").ToString(), true));
    }
    co_await joining;
    const auto& joined = joining->SuccessInfo();
    // A success without a user name is treated as a failure too, because the login below needs
    // that name. Here the retry repeats the registration itself.
    if (!joined || !joined->Data() || !joined->Data()->UserName()) {
        Failed(joining->Failure(),
            [=] { AuthenticationObserver::Instance().StartRoutine(RegistrationRoutine(email, password)); });
        co_return;
    }
    co_await LogInAsNewcomer(*joined->Data()->UserName(), password);
}

}
