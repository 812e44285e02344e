/*
 * Builds the home page in one of two forms, chosen in the constructor by the kind of account,
 * around an info box that the caller passes in. Refresh tells the forms apart by whether the
 * greeting header exists: it either renews the greeting, or shows the last known study description
 * and loads it anew. The description and whether it is known are kept in the page, so a later
 * refresh can show them before its reply is there.
 */
#include "screens/home/welcome/WelcomePageLayout.h"

#include "app/events/AppCycleEvents.h"
#include "app/settings/Settings.h"
#include "foundation/events/EventManager.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/studies/StudiesApi.h"
#include "screens/home/QuietLoad.h"
#include "screens/home/menu/AppInfoMenuLayout.h"
#include "screens/home/welcome/StudyInfoPanelLayout.h"

namespace Quorvane::Veltaro {
namespace {

namespace Contents = Globals::Contents;

constexpr float NEGATIVE_ASSIGNMENT_BOX_SPACING = -200;

// Evaluated again on each Refresh, so that a nickname set or removed later reaches the header.
LocalizedString Greeting()
{
    return Settings::NonPersistent().Nickname().isEmpty() ? "cs_header_welcome_screen_no_name"
                                                          : "cs_header_welcome_screen";
}

}

WelcomePageLayout::WelcomePageLayout(const ContentDataPtr& box)
    : ContentPageLayout({.hasOptionsButton = !Settings::User().IsCitizenScienceAccount()})
{
    OptionsButton()->AddCustomEvent(this, [] { ShowScreen<AppInfoMenuLayout>(); });
    if (Settings::User().IsCitizenScienceAccount())
        AddCitizenScienceContents(box);
    else
        AddParticipantContents(box);
}

// Returns the shadow that frames the box, not the box itself. It builds on the page it is given,
// not on a page of its own, so it fits any content stack.
ContentDataPtr WelcomePageLayout::AddWelcomeAndBox(ContentStackLayout& page, const ContentDataPtr& box)
{
    const ContentDataPtr both = page.AddContent(Contents::WelcomeAndBox);
    const ContentDataPtr header = both->AddContent(Contents::CompanionHeader);
    header->SetValueOverride(Contents::CompanionHeader.Value.State, "StudyWelcome");
    page.Localize(header, Contents::CompanionHeader.Value.Title, "header_welcome_screen");
    // The negative space moves the box up over the lower part of the header.
    both->AddSpace(NEGATIVE_ASSIGNMENT_BOX_SPACING);

    ContentDataPtr shadow = both->AddContent(Contents::DropShadow);
    shadow->SetValueOverride(Contents::DropShadow.Value.PaddingLeft, 25);
    shadow->SetValueOverride(Contents::DropShadow.Value.PaddingRight, 25);
    shadow->SetValueOverride(Contents::DropShadow.Value.PaddingBottom, 30);
    shadow->SetValueOverride(Contents::DropShadow.Value.ShadowColor, LayoutConstants::Colors::DropShadow);
    shadow->AddContent(box);
    box->SetValueOverride(Contents::AssignmentInfoBox.Value.BackgroundColor, LayoutConstants::Colors::White);
    return shadow;
}

void WelcomePageLayout::AddParticipantContents(const ContentDataPtr& box)
{
    _boxFrame = AddWelcomeAndBox(*this, box);
    _studyDescription = AddText("description_welcome_screen");
}

void WelcomePageLayout::AddCitizenScienceContents(const ContentDataPtr& box)
{
    AddSpace();
    // Only this form sets the header, which is what Refresh goes by.
    _csHeader = AddHeader(Greeting());
    AddText("cs_description_welcome_screen");
    AddSpace(0);
    _boxFrame = MainContainer()->AddContent(box);
    AddSpace(0);
    box->SetValueOverride(
        Contents::AssignmentInfoBox.Value.BackgroundColor, LayoutConstants::Colors::AssignmentBoxGrey);

    using enum AppCycleEvents;
    for (const auto& [state, event] : {std::pair{"Tasks", CompanionTaskListRequested},
             {"Adviser", CompanionAdviserMainScreenRequested}, {"Account", CompanionAccountRequested}}) {
        const ContentDataPtr button = AddContent(Contents::CompanionMainButton);
        button->SetValueOverride(Contents::CompanionMainButton.Value.State, state);
        // The event is captured by value, since the loop's pair is gone when the button is tapped.
        button->AddCustomEvent(this, [this, event] { Broadcast(this, event); });
    }
}

void WelcomePageLayout::Refresh(Component& routineHost)
{
    if (_csHeader)
        Localize(_csHeader, Contents::HeaderAutoHeight.Value.Text, Greeting());
    else
        UpdateStudyDescription(routineHost);
}

// Can be called repeatedly: the content of the first call is kept, and no second room is added.
void WelcomePageLayout::LeaveRoomForPanel()
{
    // Below the page's view, so that no text lies under the panel, also at the top of a page that scrolls.
    if (!_roomForPanel)
        _roomForPanel = AddContent(BottomContainer(), Contents::PanelRoom);
}

void WelcomePageLayout::UpdateStudyDescription(Component& routineHost)
{
    // A new scene object comes with the default text, which would show until the reply is there.
    ShowStudyDescription();
    const auto received = [this](const std::optional<Api::StudyInfoResponse>& study) {
        // No reply, a reply without a description and an empty description all end as an empty
        // text, and all count as known.
        _descriptionText = study ? study->Description().value_or("") : "";
        _isDescriptionKnown = true;
        ShowStudyDescription();
    };
    // The study's id is read now, at the refresh, and not when the routine gets to send the
    // request.
    const auto load = [studyId = Settings::User().StudyId()] {
        return Api::Swagger::StudiesApi().ApiV1StudiesByIdGetYieldWithHttpInfo(studyId, true);
    };
    // Ends a load still under way, so that an older reply cannot replace a newer one.
    _descriptionLoad.Stop();
    _descriptionLoad =
        routineHost.StartRoutine(LoadQuietly<Api::StudyInfoResponse>(this, load, Bind(this, std::move(received))));
}

void WelcomePageLayout::ShowStudyDescription()
{
    // The text that stands in for the study's own is no news while that is on its way, so nothing shows until the
    // first reply has told whether the study has one.
    _studyDescription->SetVisible(_isDescriptionKnown);
    // An empty text writes nothing, so after a first reply without a description the general text
    // from AddParticipantContents is what shows.
    if (!_descriptionText.isEmpty())
        _studyDescription->SetValueOverride(Contents::TextAutoHeight.Value.Text, _descriptionText);
}

}
