#pragma once

#include "screens/home/account/AccountPageLayout.h"

namespace Quorvane::Veltaro {

/// Changes the nickname. Only the first one can be set while the address is unconfirmed.
class EditNameLayout : public AccountPageLayout {
public:
    EditNameLayout();

private:
    void Save(const QString& name);
};

}
