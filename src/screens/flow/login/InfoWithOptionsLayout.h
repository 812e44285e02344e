#pragma once

#include "ui/kit/pages/ContentStackLayout.h"

namespace Quorvane::Veltaro {

/// A few words above a continue button, with a button that shows the present language.
class InfoWithOptionsLayout : public ContentStackLayout {
public:
    explicit InfoWithOptionsLayout(LayoutTransitionPtr transition = {});

    ContainerDataPtr MainContainer() const;
    const ContentDataPtr& ContinueButton() const { return _continueButton; }
    const ContentDataPtr& LanguageButton() const { return _languageButton; }
    const ContentDataPtr& BackButton() const { return _backButton; }

    void Create(bool forceReinstantiation = false) override;
    void UpdateBackButtonVisibility();
    /// Also translates the page anew.
    void UpdateLanguageButton();

    ContentDataPtr AddRawHeader(const QString& text);
    void SetContinueButtonText(const LocalizedString& text);

private:
    ContentDataPtr _continueButton;
    ContentDataPtr _languageButton;
    ContentDataPtr _backButton;
};

}
