/*
 * Supplies the parts that account pages share: the header, settings rows, the line about an
 * unconfirmed address, and the way back. Requests go out through AccountRequests, and their
 * answers return through callbacks bound to the page, so a late answer does not touch a page that
 * is gone. Whether the address is confirmed is read from the settings each time, since a reply may
 * have changed it meanwhile.
 */
#include "screens/home/account/AccountPageLayout.h"

#include "app/settings/Settings.h"
#include "foundation/extensions/ComponentExtensions.h"
#include "host/text/RichTextTags.h"
#include "screens/flow/FormPage.h"
#include "screens/home/PageState.h"
#include "screens/home/account/AccountRequests.h"
#include "screens/home/account/AccountSettingsObserver.h"
#include "screens/home/account/EditEmailLayout.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro {
namespace {

namespace Contents = Globals::Contents;

constexpr auto INVALID_COLOR = "#ff0000";

}

AccountPageLayout::AccountPageLayout(const LocalizedString& header, const Step& beforeHeader)
{
    InitializeHeader(header, {}, beforeHeader);
}

void AccountPageLayout::RemindToConfirmEmail()
{
    const Action goToEmail = Bind(this, [this] {
        LayoutManager::GetLayer(ParentTag())->PopNavigationHistory();
        ShowScreen<EditEmailLayout>();
    });
    const auto remind = [this, goToEmail] {
        // Checked when the wait is over, not when it starts: an address confirmed in between, or a
        // page already left, gets no popup.
        if (Settings::User().IsEmailVerified() || !PageState::IsCurrent(this))
            return;
        const auto popup = SystemPopupLayout::CreateWithOkButton(
            "popup_confirm_email_header", "popup_confirm_email_text", Emoji::Info, goToEmail, "btn_go_to_email");
        // The back key acts as this button, whose action is empty, so it closes the popup without
        // leading to the e-mail page.
        popup->SetBackKeyButton(popup->AddButtonVertical("btn_close", {}, true, ButtonStyle::Secondary));
    };
    WaitAndDo(&AccountSettingsObserver::Instance(),
        WaitForSeconds(LayoutConstants::Timings::ConfirmEmailPopupTimeSeconds), Bind(this, remind));
}

ContentDataPtr AccountPageLayout::AddSettingsRow(const LocalizedString& name, Action onClick)
{
    return AddLocalized(MainContainer(), Contents::SettingsButton, name, std::move(onClick));
}

void AccountPageLayout::ShowValue(const ContentDataPtr& row, const QString& value)
{
    // Escaped because the row renders rich text: a value such as "<b>x" must appear as typed and
    // not turn bold.
    row->SetValueOverride(Contents::SettingsButton.Value.CurrentValue, RichTextTags::Escape(value));
}

ContentDataPtr AccountPageLayout::AddEmailVerificationText()
{
    // Callers have to test the result for null before they pass it to UpdateEmailVerificationText
    // or change it.
    if (Settings::User().IsEmailVerified() || Settings::NonPersistent().Email().isEmpty())
        return nullptr;
    constexpr auto& Values = Contents::TextAutoHeight.Value;
    ContentDataPtr line = AddText("account_setting_email_not_verified");
    line->SetValueOverride(Values.HorizontalAlignment, "right");
    line->SetValueOverride(Values.Color, QString(INVALID_COLOR));
    line->SetValueOverride(Values.OptimizedFontSize, LayoutConstants::FontSizes::SmallTextSize);
    return line;
}

void AccountPageLayout::UpdateEmailVerificationText(
    const ContentDataPtr& line, AccountRequests::VerificationAnswer onUpdateReceived)
{
    AccountRequests::LoadEmailVerification(
        Bind(this, [this, line, onUpdateReceived](bool isVerified, const std::optional<Api::Headers>& failure) {
            // The line goes before the callback runs, so the callback finds the page already
            // updated. After a failure isVerified is false and the line stays.
            if (isVerified)
                MainContainer()->Remove(line);
            if (onUpdateReceived)
                onUpdateReceived(isVerified, failure);
        }));
}

void AccountPageLayout::TriggerChangeEmailAddress(const ContentData& field, Action onChange)
{
    // Only this step is bound to the page. The callback around it is not, which is why onChange
    // survives the page. The field's text is read at once, so the field need not outlive the
    // request.
    const Action back = Bind(this, [this] { NavigateBack(); });
    AccountRequests::ChangeEmailAddress(FormPage::TextOf(field), [onChange, back](bool changed) {
        if (onChange)
            onChange();
        if (!changed)
            back();
    });
}

void AccountPageLayout::NavigateBack()
{
    // Replies arrive late. Without the first check, one of them could close whichever page the
    // participant has opened since.
    if (PageState::IsCurrent(this) && LayoutManager::CanNavigateBack(ParentTag()))
        LayoutManager::NavigateBack(ParentTag());
}

}
