#pragma once

#include "app/events/AppCycleEvents.h"
#include "foundation/events/BaseObserver.h"
#include "screens/flow/registration/TwoFactorPopupLayout.h"

namespace Quorvane::Veltaro {

namespace Api {
struct JWTResponse;
struct ApiErrorResponse;
template <class T>
class ApiResponse;
}

/// Asks for the code that guards a change to the account, counts down its validity, and has the backend check it.
/// Callers go through AuthenticationObserver::StartTwoFactorAuth.
class TwoFactorAuth : public BaseObserver<TwoFactorAuth, AppCycleEvents> {
public:
    /// The backend delivers the code outside the app.
    static void RequestTwoFactorAuthCode(Action successAction, Action failAction = {});
    void ShowDefaultTwoFactorAuthPopup(Action continueAction, Action closeAction);

private:
    void Initialize() override;

    void StartCountdown();
    Routine TwoFactorAuthCountdownRoutine();
    void ValidateCodeInput(const QString& text);
    void ShowError(const LocalizedString& text);

    void ContinueClicked(const Action& continueAction);
    void CodeValid(const Api::JWTResponse& reply, const Action& continueAction);
    void CheckFailed(const Api::ApiResponse<Api::ApiErrorResponse>& failure, const Action& continueAction);
    void CodeInvalid();
    void ResendTwoAuthCode();
    void CloseClicked(const Action& closeAction);
    void ClosePopup();

    /// Null while no code is asked for.
    std::shared_ptr<TwoFactorPopupLayout> _twoAuthLayout;
    RoutineHandle _twoAuthCountdownRoutine;
    bool _countDownRunning = false;
    /// False while the line says that the code is wrong.
    bool _displayCountdown = false;
};

}
