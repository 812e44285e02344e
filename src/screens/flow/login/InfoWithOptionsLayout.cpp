/*
 * Builds a page from a template whose continue, language and back buttons are already there, so
 * the constructor only looks them up and wires the back button. Whoever shows the page adds the
 * words and the handlers of the other two buttons.
 */
#include "screens/flow/login/InfoWithOptionsLayout.h"

#include "app/localization/Loca.h"
#include "screens/flow/login/LanguageSelectionLayout.h"
#include "ui/framework/layers/LayoutManager.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Template = Globals::Layouts::InfoWithOptions;
constexpr auto& Parts = Template.Content;

}

InfoWithOptionsLayout::InfoWithOptionsLayout(LayoutTransitionPtr transition)
    : ContentStackLayout(
        Template, Globals::Tags::LayoutParent.ForegroundLayout, std::move(transition), Template.Container.MainContainer)
    , _continueButton(Layout()->GetContent(Parts.ContinueButton))
    , _languageButton(Layout()->GetContent(Parts.LanguageButton))
    , _backButton(Layout()->GetContent(Parts.BackButton))
{
    _backButton->AddCustomEvent(this, [this] { LayoutManager::NavigateBack(ParentTag()); });
    UpdateLanguageButton();
}

ContainerDataPtr InfoWithOptionsLayout::MainContainer() const
{
    return Layout()->GetContainer(Template.Container.MainContainer);
}

void InfoWithOptionsLayout::Create(bool forceReinstantiation)
{
    ContentStackLayout::Create(forceReinstantiation);
    // Asked anew with each Create, since the answer depends on the layer's navigation and not on
    // this page.
    UpdateBackButtonVisibility();
}

void InfoWithOptionsLayout::UpdateBackButtonVisibility()
{
    _backButton->SetVisible(LayoutManager::CanNavigateBack(ParentTag()));
}

void InfoWithOptionsLayout::UpdateLanguageButton()
{
    // Reads the current language, so a change has to be set in Loca before this is called.
    _languageButton->SetValueOverride(
        Parts.LanguageButton.Value.Text, LanguageSelectionLayout::FlagOf(Loca::CurrentLanguageCode()));
    ReTranslateAll();
}

ContentDataPtr InfoWithOptionsLayout::AddRawHeader(const QString& text)
{
    ContentDataPtr header = AddContent(Globals::Contents::Header);
    // Set as it stands, without Localize, for text that is no translation key, such as the first
    // page's emoji.
    header->SetValueOverride(Globals::Contents::Header.Value.Text, text);
    return header;
}

void InfoWithOptionsLayout::SetContinueButtonText(const LocalizedString& text)
{
    Localize(_continueButton, Parts.ContinueButton.Value.Text, text);
}

}
