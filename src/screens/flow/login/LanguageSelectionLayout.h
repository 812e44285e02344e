#pragma once

#include "ui/kit/pages/FullScreenContentPageLayout.h"

namespace Quorvane::Veltaro {

/// Lists languages. A tap on one switches the whole app to it.
class LanguageSelectionLayout : public FullScreenContentPageLayout {
public:
    explicit LanguageSelectionLayout(
        const LocalizedString& header, const std::optional<LocalizedString>& description = {});

    /// The callback follows each choice, or with a continue button, only that button.
    void SetupButtons(const QStringList& availableLanguages, bool hasContinueButton, Action languageUpdatedCallback);

    /// The codes of all languages that the translations offer.
    static QStringList AllLanguages();
    /// As rich text.
    static QString FlagOf(const QString& languageCode);

private:
    void OnLanguageSelected(
        const QString& selectedLanguage, const ContentData* languageButton, const Action& languageUpdatedCallback);

    ContentDataPtr _confirmButton;
};

}
