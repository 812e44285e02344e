#pragma once

#include "screens/home/account/AccountRequests.h"
#include "screens/home/menu/AppInfoLayout.h"

namespace Quorvane::Veltaro {

/// Base of the pages behind the account menu.
class AccountPageLayout : public AppInfoLayout {
public:
    /// While the address is unconfirmed, a popup soon says so and leads to the e-mail page.
    void RemindToConfirmEmail();

protected:
    explicit AccountPageLayout(const LocalizedString& header, const Step& beforeHeader = {});

    /// Its value is set with ShowValue, or bound with Localize.
    ContentDataPtr AddSettingsRow(const LocalizedString& name, Action onClick);
    /// Letter for letter.
    static void ShowValue(const ContentDataPtr& row, const QString& value);

    /// The line that calls the address unconfirmed. Null, and nothing added, when it is confirmed or there is none.
    ContentDataPtr AddEmailVerificationText();
    /// Asks the backend, and takes the line away if the address is confirmed by now.
    void UpdateEmailVerificationText(
        const ContentDataPtr& line, AccountRequests::VerificationAnswer onUpdateReceived = {});

    /// `onChange` also runs if this page is gone by then.
    void TriggerChangeEmailAddress(const ContentData& field, Action onChange);
    /// Does nothing once the participant has left the page.
    void NavigateBack();
};

}
