#pragma once

#include "screens/flow/registration/PasswordRequirementsBoxContent.h"
#include "screens/home/account/AccountPageLayout.h"

namespace Quorvane::Veltaro {

/// Changes the password, after a two-factor code.
class EditPasswordLayout : public AccountPageLayout {
public:
    EditPasswordLayout();

private:
    ContentDataPtr AddPasswordField(const LocalizedString& placeholder);
    bool Validate();
    /// Why the save button is grey.
    LocalizedString Missing() const;
    void Save();
    void ClearNewPassword();

    PasswordRequirementsBoxContent _requirements;
    ContentDataPtr _old;
    ContentDataPtr _new;
    ContentDataPtr _confirmation;
    ContentDataPtr _saveButton;
};

}
