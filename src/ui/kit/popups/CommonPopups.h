#pragma once

#include "ui/kit/popups/SystemPopupLayout.h"

/// The popups and buttons that the start-up, the network feedback and the exercises have in common.
namespace Quorvane::Veltaro::CommonPopups {

/// Appends a vertical main button that leaves the popup open.
void AddCloseAppButton(SystemPopupLayout& popup);
/// Appends "try again" as the popup's one main button, and with `addOkButton` an OK beneath it, in the secondary
/// style, which the back key clicks. Make the popup without an OK of its own.
void AddTryAgainButton(SystemPopupLayout& popup, Action tryAgain, bool addOkButton = false);

/// An error after which the participant can only close the app.
SystemPopupPtr ShowFatalError(const LocalizedString& header, const LocalizedString& text);
/// When the device's key store keeps no new key: whatever the app encrypted would be lost at the next start.
SystemPopupPtr ShowDeviceKeyUnusable();
SystemPopupPtr ShowNoInternet(bool addOkButton);
/// `proceed` runs at once if the participant goes on, or three seconds after the Wi-Fi settings were opened.
void ShowMobileDataWarning(const Action& proceed);

}
