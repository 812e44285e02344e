#pragma once

#include "screens/home/account/AccountPageLayout.h"

namespace Quorvane::Veltaro {

/// Lets the participant check their address, and has a confirmation link sent to it.
class EmailConfirmationLayout : public AccountPageLayout {
public:
    struct Options {
        Action onLinkSend;
        QString headerTextKey;
        QString descriptionTextKey;
        QString continueButtonKey;
        /// Empty for the present address.
        QString emailPlaceHolderKey;
        /// Empty for no close button.
        Action closeButtonClick;
    };

    explicit EmailConfirmationLayout(const Options& options);
};

}
