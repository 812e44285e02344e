/*
 * Guards an action with a code that the participant enters in a popup. A valid code brings new
 * tokens, closes the popup and then runs the action; a refused one leaves the popup open for
 * another try. Showing the popup starts the countdown but asks for no code, so the caller requests
 * one through RequestTwoFactorAuthCode. The popup pointer is null while none is open, and
 * callbacks that may come late check it first.
 */
#include "screens/flow/registration/TwoFactorAuth.h"

#include "app/NetworkErrorPopups.h"
#include "app/localization/Loca.h"
#include "app/settings/Settings.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/LoginApi.h"
#include "screens/flow/AuthenticationObserver.h"
#include "screens/flow/network/RequestPopups.h"
#include "ui/kit/base/LayoutConstants.h"
#include "ui/kit/popups/SystemPopupLayout.h"
#include "ui/kit/widgets/GreyButton.h"

namespace Quorvane::Veltaro {
namespace {

using namespace Api;

void ShowTwoAuthInfoPopup()
{
    SystemPopupLayout::CreateInfo("popup_info_title_two_factor_auth", "popup_info_text_two_factor_auth");
}

}

void TwoFactorAuth::Initialize()
{
    ListenTo(AppCycleEvents::UserLoggedOut, &TwoFactorAuth::ClosePopup);
}

void TwoFactorAuth::RequestTwoFactorAuthCode(Action successAction, Action failAction)
{
    Swagger::LoginApi().ApiV1LoginRefreshCodePutAsync(
        RefreshCodeCommand(Settings::User().SessionToken(), Settings::User().RefreshToken()), std::move(successAction),
        std::move(failAction));
}

void TwoFactorAuth::ShowDefaultTwoFactorAuthPopup(Action continueAction, Action closeAction)
{
    // Closes an earlier popup and stops its countdown, so that there is one at a time.
    ClosePopup();
    _twoAuthLayout = TwoFactorPopupLayout::CreateDefaultTwoFactorPopup(ShowTwoAuthInfoPopup,
        Bind(this, [this, continueAction] { ContinueClicked(continueAction); }),
        Bind(this, [this] { ResendTwoAuthCode(); }), Bind(this, [this, closeAction] { CloseClicked(closeAction); }),
        Bind(this, [this](const QString& text) { ValidateCodeInput(text); }));
    // The words are chosen when they are needed: while the countdown runs, the code is what is
    // missing; afterwards, it has expired.
    GreyButton::SayWhatIsMissing(_twoAuthLayout->ContinueButton(), this, [this] {
        return Loca::Get(_countDownRunning ? "two_factor_missing_code" : "popup_countdown_expired_two_factor_auth");
    });
    StartCountdown();
}

void TwoFactorAuth::StartCountdown()
{
    // A resent code starts this anew while the old countdown may still run, and two routines would
    // write to the same line.
    _twoAuthCountdownRoutine.Stop();
    _countDownRunning = true;
    _displayCountdown = true;
    // Stored before the routine starts, because the routine reads its deadline from the settings
    // once, at its beginning.
    Settings::User().SetTwoFactorAuthCodeValidUntil(
        DateTime::Now() + TimeSpan::FromMinutes(LayoutConstants::Timings::TwoFactorCodeExpirationTimeMinutes));
    _twoAuthLayout->DisplayInputFieldErrorOutline(false);
    _twoAuthCountdownRoutine = StartRoutine(TwoFactorAuthCountdownRoutine());
}

Routine TwoFactorAuth::TwoFactorAuthCountdownRoutine()
{
    const QString format = Loca::Get("popup_countdown_two_factor_auth").ToString();
    const DateTime validUntil = Settings::User().TwoFactorAuthCodeValidUntil();
    // The time left is taken from the clock at each turn rather than counted down, so a late
    // wake-up does not lengthen it. With 299 seconds left, the popup shows 04:59.
    for (DateTime now = DateTime::Now(); now < validUntil; now = DateTime::Now()) {
        // While an error is shown, the text is left alone, but the time goes on running.
        if (_displayCountdown) {
            _twoAuthLayout->SetCountDownOrErrorText(
                QString(format).replace("{0}", (validUntil - now).ToString(u"mm\\:ss")), false);
        }
        co_await WaitForSeconds(1);
    }
    ShowError("popup_countdown_expired_two_factor_auth");
    _countDownRunning = false;
}

void TwoFactorAuth::ValidateCodeInput(const QString& text)
{
    if (!_twoAuthLayout)
        return;
    // Both conditions are needed: after the countdown has ended, a code of full length does not
    // enable the button either.
    _twoAuthLayout->SetContinueButtonInteractableState(
        _countDownRunning && text.size() == LayoutConstants::Text::TwoFactorAuthCharacterLimit);
    _twoAuthLayout->DisplayInputFieldErrorOutline(false);
    // Typing lets the countdown replace the error again, at the routine's next turn, up to a
    // second later.
    _displayCountdown = true;
}

void TwoFactorAuth::ShowError(const LocalizedString& text)
{
    _twoAuthLayout->SetCountDownOrErrorText(text.ToString(), true);
    _twoAuthLayout->DisplayInputFieldErrorOutline(true);
    _twoAuthLayout->SetContinueButtonInteractableState(false);
}

void TwoFactorAuth::ContinueClicked(const Action& continueAction)
{
    if (!_twoAuthLayout)
        return;
    // A participant who has closed the popup meanwhile no longer wants what the code was for.
    const auto isStillAsked = [this, popup = Ref(_twoAuthLayout.get())] {
        // Compares with the popup of this request, so that a reply is also dropped when another
        // popup has been opened since.
        return popup && popup == _twoAuthLayout.get();
    };
    const auto checked = Bind(this, [this, continueAction, isStillAsked](const ApiResponse<JWTResponse>& reply) {
        if (!isStillAsked())
            return;
        // A reply without a token cannot log anyone in, and is handled as a failure although the
        // call succeeded.
        if (reply.Data() && reply.Data()->Token())
            CodeValid(*reply.Data(), continueAction);
        else
            CheckFailed(Unusable(reply), continueAction);
    });
    const auto failed = Bind(this, [this, continueAction, isStillAsked](const ErrorResponse& failure) {
        if (isStillAsked())
            CheckFailed(failure, continueAction);
    });
    // A code refused is said in the popup itself.
    const ScopedHold quiet = NetworkErrorPopups::Quiet();
    Swagger::LoginApi().ApiV1LoginVerifyCodePostAsyncWithHttpInfo(
        TwoFactorAuthenticateUserCommand(
            Settings::User().SessionToken(), Settings::User().RefreshToken(), _twoAuthLayout->GetInputString()),
        checked, failed);
}

void TwoFactorAuth::CheckFailed(const ErrorResponse& failure, const Action& continueAction)
{
    // Only a refusal says that the code was not accepted. What may pass is offered again, with the same code.
    if (!RequestPopups::ShowPassingFault(
            failure, Bind(this, [this, continueAction] { ContinueClicked(continueAction); })))
        CodeInvalid();
}

void TwoFactorAuth::CodeValid(const JWTResponse& reply, const Action& continueAction)
{
    // The page whose action the code guards stays, and shows how that action went.
    AuthenticationObserver::Instance().SwapTokens(reply);
    // The new tokens are in place and the popup is gone before the action runs, so the action can
    // use the tokens and show popups of its own.
    ClosePopup();
    if (continueAction)
        continueAction();
}

void TwoFactorAuth::CodeInvalid()
{
    ShowError("popup_code_invalid_two_factor_auth");
    // Keeps the running countdown from overwriting the error within a second. The next change in
    // the field turns it on again.
    _displayCountdown = false;
}

void TwoFactorAuth::ResendTwoAuthCode()
{
    if (!_twoAuthLayout)
        return;
    _twoAuthLayout->ClearInputField();
    // The old countdown goes on until the request succeeds. The popup is checked again then, as it
    // may have been closed in the meantime.
    RequestTwoFactorAuthCode(Bind(this, [this] {
        if (_twoAuthLayout)
            StartCountdown();
    }));
}

void TwoFactorAuth::CloseClicked(const Action& closeAction)
{
    ClosePopup();
    if (closeAction)
        closeAction();
}

void TwoFactorAuth::ClosePopup()
{
    // Stopped before the pointer is cleared, because the countdown routine uses the popup without
    // checking it.
    _twoAuthCountdownRoutine.Stop();
    _countDownRunning = false;
    // The member is null before Close runs, so a callback that leads back here finds no popup and
    // does not close it twice.
    if (const auto popup = std::exchange(_twoAuthLayout, nullptr))
        popup->Close();
}

}
