/*
 * Builds the popups that several screens share, from text keys and ready-made buttons. The Add
 * functions extend a popup that the caller already has, while the Show functions create one;
 * ShowFatalError combines both, so ShowDeviceKeyUnusable gets its close button from there.
 */
#include "ui/kit/popups/CommonPopups.h"

#include "app/WaitingIndicator.h"
#include "app/device/SettingsHelper.h"
#include "host/app/Application.h"

namespace Quorvane::Veltaro::CommonPopups {
namespace {

constexpr float SecondsToJoinWifi = 3;

}

void AddCloseAppButton(SystemPopupLayout& popup)
{
    const Action quit = [] { Application::Quit(); };
    popup.AddButtonVertical("btn_close_app", quit, false);
}

void AddTryAgainButton(SystemPopupLayout& popup, Action tryAgain, bool addOkButton)
{
    popup.AddButtonVertical("try_again", std::move(tryAgain));
    // The OK button has no action of its own and also answers the back key.
    if (addOkButton)
        popup.SetBackKeyButton(popup.AddButtonVertical("btn_ok", {}, true, ButtonStyle::Secondary));
}

SystemPopupPtr ShowFatalError(const LocalizedString& header, const LocalizedString& text)
{
    // Created without an OK button, so that closing the app is the choice offered.
    SystemPopupPtr popup = SystemPopupLayout::CreateError(header, text, false);
    AddCloseAppButton(*popup);
    return popup;
}

SystemPopupPtr ShowDeviceKeyUnusable()
{
    return ShowFatalError("popup_header_unexpected_error", "text_device_key_unusable");
}

SystemPopupPtr ShowNoInternet(bool addOkButton)
{
    return SystemPopupLayout::CreateError("popup_header_no_internet", "popup_message_no_internet", addOkButton);
}

void ShowMobileDataWarning(const Action& proceed)
{
    // Captures the action by value, because the popup's buttons run after this function has
    // returned. Only the way through the settings waits the 3 seconds; the continue button
    // proceeds at once.
    const Action waitAndProceed = [proceed] { WaitingIndicator::ShowWhileWaiting()(proceed, SecondsToJoinWifi); };
    const SystemPopupPtr popup =
        SystemPopupLayout::CreateWarning("popup_header_warning", "popup_mobile_data_text", false);
    popup->AddButtonVertical(
        "btn_settings_wifi", [waitAndProceed] { SettingsHelper::OpenDeviceSettings(waitAndProceed); });
    popup->AddButtonVertical("btn_continue", proceed, true, ButtonStyle::Secondary);
}

}
