#pragma once

#include "screens/home/account/AccountPageLayout.h"

namespace Quorvane::Veltaro {

/// Lists language, nickname, password and address, each with the way to its editor, and offers to delete the account.
class PersonalSettingsLayout : public AccountPageLayout {
public:
    PersonalSettingsLayout();

    /// With a fresh profile. Nothing shows when that cannot be had, or when `menu` is gone by then.
    static void LoadAndShow(const Owner& menu);

private:
    void ShowValues();

    ContentDataPtr _language;
    ContentDataPtr _nickname;
    ContentDataPtr _email;
};

}
