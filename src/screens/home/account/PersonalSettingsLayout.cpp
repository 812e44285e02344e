/*
 * Builds the list of personal settings, where each row opens the editor for its value. The profile
 * is loaded before the page is shown, and the values are then read from the settings whenever the
 * layout's object is created. This way a change made in an editor appears on return without the
 * editor knowing this page.
 */
#include "screens/home/account/PersonalSettingsLayout.h"

#include "app/localization/Loca.h"
#include "app/settings/Settings.h"
#include "screens/flow/AuthenticationObserver.h"
#include "screens/flow/login/LanguageSelectionLayout.h"
#include "screens/home/account/AccountRequests.h"
#include "screens/home/account/AccountSettingsObserver.h"
#include "screens/home/account/EditEmailLayout.h"
#include "screens/home/account/EditNameLayout.h"
#include "screens/home/account/EditPasswordLayout.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& CurrentValue = Globals::Contents::SettingsButton.Value.CurrentValue;

void ShowChangeLanguageScreen()
{
    ShowScreen<LanguageSelectionLayout>("header_select_language")
        ->SetupButtons(LanguageSelectionLayout::AllLanguages(), false, AuthenticationObserver::SendLanguage);
}

}

PersonalSettingsLayout::PersonalSettingsLayout()
    : AccountPageLayout("account_settings_title")
{
    AddSpace();
    _language = AddSettingsRow("account_setting_language", ShowChangeLanguageScreen);
    _nickname =
        AddSettingsRow("account_setting_nickname", [] { ShowScreen<EditNameLayout>()->RemindToConfirmEmail(); });
    // The password itself is not shown, so its row carries a fixed text. For that reason it needs
    // no field and no part in ShowValues.
    Localize(
        AddSettingsRow("account_setting_password", [] { ShowScreen<EditPasswordLayout>()->RemindToConfirmEmail(); }),
        CurrentValue, "edit");
    _email = AddSettingsRow("account_setting_email", [] { ShowScreen<EditEmailLayout>(); });
    // The line is absent when there is nothing to say about verification. Otherwise it gets its
    // text at once.
    if (const ContentDataPtr line = AddEmailVerificationText())
        UpdateEmailVerificationText(line);
    AddSpace();
    AddButton("btn_delete_account", AccountSettingsObserver::ShowDeleteAccountPopup, ButtonStyle::SecondaryDangerous);
    AddSpace();
    // The page is made anew on the way back from each editor.
    Layout()->OnLinkedObjectCreated(this, [this] { ShowValues(); });
}

void PersonalSettingsLayout::LoadAndShow(const Owner& menu)
{
    // The page does not wait for data itself, so it is created only in the callback.
    AccountRequests::LoadProfile(Bind(menu, [] { ShowScreen<PersonalSettingsLayout>(); }));
}

void PersonalSettingsLayout::ShowValues()
{
    // The language name is a localized text, while nickname and address are data and are shown as
    // they are.
    Localize(_language, CurrentValue, Loca::GetLanguageName(Loca::CurrentLanguageCode()));
    ShowValue(_nickname, Settings::NonPersistent().Nickname());
    ShowValue(_email, Settings::NonPersistent().Email());
}

}
