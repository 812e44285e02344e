#pragma once

#include "ui/kit/pages/ContentPageLayout.h"

namespace Quorvane::Veltaro {

/// A page of consents that can be left forwards only once all of them are given.
class LegalTermsLayout : public ContentPageLayout {
public:
    static constexpr auto StudySuffix = "_study";

    struct Entry {
        QString localizationKey;
        /// The document that the toggle's link shows. Empty for none.
        QString category;
    };

    struct Options {
        QString headerKey;
        std::vector<Entry> terms;
        /// Whose documents the links show.
        bool isStudy = false;
        LocalizedString continueButtonText = "btn_continue";
        Action onLegalTermsAccepted;
        bool useCloseButton = false;
        /// Follows the close button and "btn_logout".
        Action onLegalTermsDeclined;
    };

    explicit LegalTermsLayout(const Options& options);

    /// With a close button, there is no way back from this page.
    void Create(bool forceReinstantiation = false) override;

    const ContentDataPtr& Header() const { return _header; }
    const ContentDataPtr& ContinueButton() const { return _continueButton; }
    bool AllTogglesConfirmed() const;

    static std::vector<Entry> CitizenScienceTerms();
    static std::vector<Entry> StudyTerms();
    /// Study participants have texts of their own.
    static QString KeyFor(const QString& key, bool isStudy) { return isStudy ? key + StudySuffix : key; }

    /// The page with the document "terms_of_use" or "privacy_notice".
    static void ShowLegalTerms(const QString& category, bool isStudy);
    static void ShowLogoutPopup(Action onLegalTermsDeclined);

protected:
    /// An empty page.
    LegalTermsLayout(bool useCloseButton, Action onLogout);

    ContentDataPtr _header;
    ContentDataPtr _continueButton;

private:
    void AddToggle(const Entry& entry, bool isStudy);

    std::vector<bool> _togglesAccepted;
};

}
