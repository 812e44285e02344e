/*
 * Fetches the study's contact person and lays the details out on a page. RequestComplete passes on
 * a complete contact only; otherwise it offers the request again or shows the failure popup.
 * AddPageBody adds the introduction, name and institute and ends with AddEntries, which other
 * screens can use alone. Names, address and number are escaped before they are shown.
 */
#include "screens/home/ContactViews.h"

#include "app/NetworkErrorPopups.h"
#include "app/settings/Settings.h"
#include "host/text/RichTextTags.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/studies/StudyContactApi.h"
#include "screens/flow/network/RequestPopups.h"
#include "screens/home/PageTexts.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro::ContactViews {
namespace {

constexpr float FontSize = 55;

// Uses the value id of the regular text for bold texts as well.
void SetFontSize(const ContentDataPtr& text)
{
    text->SetValueOverride(Globals::Contents::TextAutoHeight.Value.OptimizedFontSize, FontSize);
}

ContentDataPtr AddEntry(ContentStackLayout& page, const LocalizedString& category, const QString& text)
{
    return page.AddContactEntry(category, RichTextTags::Escape(text));
}

}

void RequestComplete(const Owner& owner, std::function<void(const ContactInfo&)> onReceived)
{
    // Both handlers are bound to the owner, and a repeated request takes the same owner along, so
    // it stays tied to the screen that asked.
    const auto received = Bind(owner, [onReceived](const Api::ApiResponse<Api::StudyContactResponse>& reply) {
        // A reply without data becomes an empty contact, which IsComplete turns down, so it ends
        // in the same popup as one with a missing e-mail address.
        const ContactInfo contact = reply.Data() ? ContactInfo::From(*reply.Data()) : ContactInfo();
        contact.IsComplete() ? onReceived(contact) : ShowContactFailPopup();
    });
    // What may pass is offered again; anything else finds no contact to show.
    const auto failed = Bind(owner, [owner, onReceived](const Api::ErrorResponse& failure) {
        if (!RequestPopups::ShowPassingFault(failure, [owner, onReceived] { RequestComplete(owner, onReceived); }))
            ShowContactFailPopup();
    });
    // Holds back the general network popups for this request, as the failure handler above shows
    // its own.
    const ScopedHold quiet = NetworkErrorPopups::Quiet();
    Api::Swagger::StudyContactApi().ApiV1StudiesContactByIdGetAsyncWithHttpInfo(
        Settings::User().StudyId(), received, failed);
}

void ShowContactFailPopup()
{
    SystemPopupLayout::CreateError("popup_contact_fail_title", "popup_contact_fail_text");
}

void AddPageBody(ContentStackLayout& page, const ContactInfo& contact)
{
    constexpr auto& container = Globals::Layouts::FullScreenContentPage.Content.MainContainer;
    // With no automatic spacing, the gaps come from the explicit space calls below.
    page.Layout()->GetContent(container)->SetValueOverride(container.Value.Spacing, 0.f);
    page.AddBigSpace();
    page.AddSpace(LayoutConstants::Spaces::HalfRegular);
    SetFontSize(page.AddText("info_contact_text"));
    page.AddSpace();
    SetFontSize(PageTexts::AddPlain(page, contact.NameLine(), true));
    // Skipped when empty, so no blank line is left under the name.
    if (!contact.Institute.isEmpty())
        SetFontSize(PageTexts::AddPlain(page, contact.Institute));
    page.AddBigSpace();
    AddEntries(page, contact);
}

void AddEntries(ContentStackLayout& page, const ContactInfo& contact)
{
    // The e-mail entry has a lower divider only when it is the last one. With a phone number,
    // another entry follows and the divider is left out.
    AddEntry(page, "info_contact_email_title", contact.EMail)
        ->SetValueOverride(Globals::Contents::ContactEntry.Value.HasDividerBottom, contact.Phone.isEmpty());
    if (!contact.Phone.isEmpty())
        AddEntry(page, "info_contact_phone_title", contact.Phone);
}

}
