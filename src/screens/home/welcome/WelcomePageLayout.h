#pragma once

#include "host/frames/Routine.h"
#include "ui/kit/pages/ContentPageLayout.h"

namespace Quorvane::Veltaro {

/// The home page around an assignment box: a participant's with the study's text, a citizen scientist's with the menu.
class WelcomePageLayout : public ContentPageLayout {
public:
    explicit WelcomePageLayout(const ContentDataPtr& box);
    ~WelcomePageLayout() override { _descriptionLoad.Stop(); }

    /// Appends the study's welcome and the box to any page. Returns the shadow that it puts the box into.
    static ContentDataPtr AddWelcomeAndBox(ContentStackLayout& page, const ContentDataPtr& box);

    /// The box with its shadow, which would otherwise show through it while it fades in.
    const ContentDataPtr& BoxFrame() const { return _boxFrame; }

    /// Renews what may have changed while other pages were shown: the greeting, or the study's text, which is loaded
    /// quietly on the host.
    void Refresh(Component& routineHost);
    /// Lets the end of the page be scrolled clear of the study's panel.
    void LeaveRoomForPanel();

private:
    void AddParticipantContents(const ContentDataPtr& box);
    void AddCitizenScienceContents(const ContentDataPtr& box);
    void UpdateStudyDescription(Component& routineHost);
    void ShowStudyDescription();

    ContentDataPtr _boxFrame;
    ContentDataPtr _roomForPanel;
    ContentDataPtr _csHeader;
    ContentDataPtr _studyDescription;
    QString _descriptionText;
    /// Once a reply has come, also one without a text: the page is made anew each time it is shown.
    bool _isDescriptionKnown = false;
    RoutineHandle _descriptionLoad;
};

}
