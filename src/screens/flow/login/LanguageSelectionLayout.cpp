/*
 * Lists languages as buttons and switches the app's language on a tap. SetupButtons decides by the
 * continue button when the caller hears of it: without one, OnLanguageSelected calls back at each
 * tap; with one, the button does.
 */
#include "screens/flow/login/LanguageSelectionLayout.h"

#include "app/localization/Loca.h"
#include "ui/framework/layers/LayoutManager.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& LanguageButton = Globals::Contents::SecondaryButton;
constexpr float Spacing = 35;

}

LanguageSelectionLayout::LanguageSelectionLayout(
    const LocalizedString& header, const std::optional<LocalizedString>& description)
{
    constexpr auto& Values = Globals::Layouts::FullScreenContentPage.Content.MainContainer.Value;
    MainContainer()->SetValueOverride(Values.PivotY, 0.f);
    MainContainer()->SetValueOverride(Values.Spacing, Spacing);
    AddSecondaryHeader(header);
    if (description) {
        AddSpace();
        AddText(*description);
        AddSpace();
    }
}

void LanguageSelectionLayout::SetupButtons(
    const QStringList& availableLanguages, bool hasContinueButton, Action languageUpdatedCallback)
{
    // Null tells OnLanguageSelected that there is no continue button and that it has to call back
    // itself.
    _confirmButton = nullptr;
    for (const QString& code : availableLanguages) {
        const ContentDataPtr button = AddButtonRawEmoji(
            Loca::GetLanguageName(code), {}, ButtonStyle::Secondary, code == Loca::CurrentLanguageCode(), FlagOf(code));
        button->SetValueOverride(LanguageButton.Value.FontSize, LayoutConstants::FontSizes::LanguageSelectTextSize);
        button->SetValueOverride(LanguageButton.Value.IconSize, LayoutConstants::FontSizes::LanguageSelectIconSize);
        // The plain pointer serves only to tell the tapped button from the others.
        button->AddCustomEvent(this, [this, code, button = button.get(), languageUpdatedCallback] {
            OnLanguageSelected(code, button, languageUpdatedCallback);
        });
    }
    if (hasContinueButton) {
        AddSpace();
        // The callback may be moved only here, after the loop has given each button its copy.
        _confirmButton = AddButton("btn_continue", std::move(languageUpdatedCallback));
        // With German and French on offer while the app is in English, no button is marked and
        // this one stays hidden until a tap.
        _confirmButton->SetVisible(availableLanguages.contains(Loca::CurrentLanguageCode()));
    }
    AddSpace(LayoutConstants::Spaces::LanguageSelectItemSpacing);
}

void LanguageSelectionLayout::OnLanguageSelected(
    const QString& selectedLanguage, const ContentData* languageButton, const Action& languageUpdatedCallback)
{
    // Comes before the callback, which may read the current language, as the first page's does to
    // show the flag.
    Loca::SetCurrentLanguageCode(selectedLanguage);
    if (!_confirmButton && languageUpdatedCallback)
        languageUpdatedCallback();
    for (const ContentDataPtr& content : MainContainer()->Contents()) {
        // The container also holds headers, texts and spaces, so only contents with the button's
        // id are touched. One ends up selected, the rest are cleared.
        if (content->Id() == LanguageButton)
            content->SetValueOverride(LanguageButton.Value.Selected, content.get() == languageButton);
    }
    ReTranslateAll();

    // Whatever translates itself when it is switched on does so now.
    if (SceneObject* pages = LayoutManager::GetLayer(ParentTag())->MainParent()) {
        pages->SetActive(false);
        pages->SetActive(true);
    }
    if (_confirmButton)
        _confirmButton->SetVisible(true);
}

QStringList LanguageSelectionLayout::AllLanguages()
{
    QStringList codes;
    for (const TranslationTable::Language& language : Localization::Table().Languages()) {
        if (language.isEnabled)
            codes += language.code;
    }
    return codes;
}

QString LanguageSelectionLayout::FlagOf(const QString& languageCode)
{
    // The code becomes a placeholder, "de" for example ":de:", which is then resolved to the flag.
    return TextPlaceholders::Solve(':' + languageCode + ':');
}

}
