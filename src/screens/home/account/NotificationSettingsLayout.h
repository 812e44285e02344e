#pragma once

#include "rest/records/accounts/Subjects.h"
#include "screens/home/account/AccountPageLayout.h"

namespace Quorvane::Veltaro {

/// Switches the notifications on and off, and leads to the questions for their hours.
class NotificationSettingsLayout : public AccountPageLayout {
public:
    explicit NotificationSettingsLayout(const Api::NotificationSettingsResponse& settings);

    /// With the settings as the backend has them. Nothing shows when they cannot be had.
    static void LoadAndShow(const Action& onFailed = {});

private:
    void OnSwitched(bool isEnabled);

    bool _isEnabled;
    std::optional<Api::DaySpan> _activeHours;
};

}
