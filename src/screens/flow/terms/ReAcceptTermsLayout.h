#pragma once

#include "screens/flow/terms/LegalTermsLayout.h"

namespace Quorvane::Veltaro {

/// Asks a participant to agree to a new version of one document.
class ReAcceptTermsLayout : public LegalTermsLayout {
public:
    /// The flexible height of a bottom container with two buttons.
    static constexpr float TwoButtonsHeight = 2.5f;

    struct Options {
        LocalizedString continueButtonText;
        /// Chooses the page's texts: "legal_terms" or "security_terms".
        QString termsCategory;
        /// The document that the link in the text shows.
        QString linkCategory;
        bool isStudyUser = false;
        Action onLegalTermsAccepted;
        bool useCloseButton = false;
        Action onLegalTermsDeclined;
        Action onLogoutClicked;
    };

    explicit ReAcceptTermsLayout(const Options& options);

    void Create(bool forceReinstantiation = false) override;
};

}
