#pragma once

#include "app/events/AppCycleEvents.h"
#include "app/events/ExerciseEvents.h"
#include "foundation/events/BaseObserver.h"
#include "host/core/Signal.h"
#include "screens/flow/terms/Terms.h"

namespace Quorvane::Veltaro {

/// Leads from a login through language, terms and onboarding to the home screen, and back there after an exercise.
class AppFlowObserver : public BaseObserver<AppFlowObserver, AppCycleEvents, ExerciseEvents> {
public:
    /// For the account menu: a citizen scientist has declined new terms and wants the account deleted.
    Signal<>& DeleteAccountRequested() { return _deleteAccountRequested; }

    /// Asks whether to log out, and does so on yes.
    static void OnLogoutClick();

private:
    void Initialize() override;
    /// A press of the back key that nothing on the screen took.
    void BackKeyUnclaimed();

    void UserLoggedIn();
    void UserLoggedOut();
    void UserDataUpdated();
    void ExerciseOver();

    void StartOnboarding();
    void ShowLegalTermsForStudyUser();
    void TriggerLegalTermsCheck();
    void TriggerSecurityTermsCheck();
    void CheckTerms(Terms::Type type, Action next);
    void OnLegalTermsDeclined();
    void RequestWelcomeScreen();

    Signal<> _deleteAccountRequested;
};

}
