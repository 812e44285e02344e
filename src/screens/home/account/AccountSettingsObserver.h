#pragma once

#include "screens/home/account/EmailConfirmationLayout.h"
#include "screens/home/menu/BaseCitizenScienceMenuObserver.h"

namespace Quorvane::Veltaro {

/// Shows the account menu, and offers its flows to other screens. It also starts anew when the key store fails.
class AccountSettingsObserver : public BaseCitizenScienceMenuObserver<AccountSettingsObserver> {
public:
    /// Runs the action, unless a citizen scientist's address is unconfirmed: then it offers a new link.
    static void EmailVerificationCheck(const Action& successAction);
    static void RequestValidationLink();
    static void ShowEmailConfirmation(const EmailConfirmationLayout::Options& options);

    /// A study participant's report goes under the address of the study's contact, if that is given.
    static void ShowIssueReport(bool isCitizenScience, const QString& contactEmail = {});
    /// A citizen scientist's, with a reminder if their address is unconfirmed.
    static void TryShowIssueReport();

    static void ShowDeleteAccountPopup();

private:
    void Initialize() override;

    static void ShowAccountScreen();
    void OnKeyStoreFailed();
    Routine ResetSettingsRoutine();

    RoutineHandle _settingsReset;
};

}
