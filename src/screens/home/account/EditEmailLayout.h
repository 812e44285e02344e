#pragma once

#include "screens/home/account/AccountPageLayout.h"

namespace Quorvane::Veltaro {

/// Changes the address, or has the link for an unconfirmed one sent again.
class EditEmailLayout : public AccountPageLayout {
public:
    EditEmailLayout();

private:
    void Validate(const QString& text);

    ContentDataPtr _verificationLine;
    ContentDataPtr _sendButton;
};

}
