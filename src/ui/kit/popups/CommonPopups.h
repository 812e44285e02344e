#pragma once

#include "ui/kit/popups/SystemPopupLayout.h"

/// The popups and buttons that the start-up, the network feedback and the exercises have in common.
namespace Quorvane::Veltaro::CommonPopups {

/// Both append a vertical main button. The first leaves the popup open.
void AddCloseAppButton(SystemPopupLayout& popup);
void AddTryAgainButton(SystemPopupLayout& popup, Action tryAgain);

/// An error after which the participant can only close the app.
SystemPopupPtr ShowFatalError(const LocalizedString& header, const LocalizedString& text);
/// When the device's key store keeps no new key: whatever the app encrypted would be lost at the next start.
SystemPopupPtr ShowDeviceKeyUnusable();
SystemPopupPtr ShowNoInternet(bool addOkButton);
/// `proceed` runs at once if the participant goes on, or three seconds after the Wi-Fi settings were opened.
void ShowMobileDataWarning(const Action& proceed);

}
