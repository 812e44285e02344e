#pragma once

#include "app/events/AppCycleEvents.h"
#include "app/events/ExerciseEvents.h"
#include "foundation/events/BaseObserver.h"
#include "rest/client/ApiEvents.h"
#include "screens/home/ContactInfo.h"
#include "screens/home/welcome/AssignmentInfoBoxContent.h"
#include "screens/home/welcome/EndOfStudyPageLayout.h"

namespace Quorvane::Veltaro {

namespace Api {
struct StudyLogoResponse;
}

class StudyInfoPanelLayout;
class TutorialOverlayLayout;
class WelcomePageLayout;

/// Shows the home page and keeps it up to date, and leads through the pages after an assignment and after a study.
class WelcomeScreenObserver : public BaseObserver<WelcomeScreenObserver, AppCycleEvents, ExerciseEvents, ApiEvents> {
public:
    /// Of the assignment box's fade-in, in seconds.
    static constexpr float ANIMATION_DURATION = 1.5f;

    /// The backend says that the study is over, and nothing of it waits to be sent, also out of the way: only then is
    /// the participant told so.
    static bool IsStudyOver();

    /// From the last reply, until the logout.
    const std::optional<Veltaro::ContactInfo>& ContactInfo() const { return _contactInfo; }
    void SetContactInfo(std::optional<Veltaro::ContactInfo> contact) { _contactInfo = std::move(contact); }

    /// The shade over the home page while the study's panel is open.
    void FadeInOverlay();
    void FadeOutOverlay();
    /// Closes the home page and its panel.
    void DestroyHomeScreen();

    std::shared_ptr<ContentPageLayout> CreateEndOfStudyScreen(const EndOfStudyPageLayout::Options& options);

    /// Fades in the box's present scene object.
    static Routine FadeInRoutine(ContentDataPtr box);

private:
    void Initialize() override;

    void ShowWelcomeScreen();
    void CreateWelcomeScreenLayout();
    void WelcomePageCreated();
    void NavigateToWelcomeScreen();
    void UpdateAssignmentBox();
    void RefreshAssignmentBox();
    void AnswerQueueChanged();
    void UserLoggedOut();

    void SetupExerciseFinishScreen();
    void SkipFinishScreen();
    /// A warning with a button that sends a report.
    void ShowServerErrorPopup(const char* message);

    // In WelcomeScreenPanel.cpp.
    void CheckContactInfosAndOpenSlideUp();
    void RequestLogos();
    void CreateInfoSlideUp(const std::vector<Api::StudyLogoResponse>& logos);
    void CloseInfoSlideUp();

    // In WelcomeScreenEndOfStudy.cpp.
    void CheckForEndOfStudy();
    void ShowParticipantFarewell();
    void ShowContactInfoPage();
    void OfferNextStudy();
    void LookForNextStudy();
    void AskToJoinNextStudy(bool isFromHomePage);
    void OfferEmailNotification();
    void EMailAddressChecked();

    std::shared_ptr<WelcomePageLayout> _welcomeLayout;
    std::shared_ptr<ContentPageLayout> _finishLayout;
    std::shared_ptr<ContentPageLayout> _endOfStudyScreen;
    std::shared_ptr<StudyInfoPanelLayout> _slideUpPanelLayout;
    std::shared_ptr<TutorialOverlayLayout> _overlay;
    std::optional<AssignmentInfoBoxContent> _assignmentInfoWelcome;
    /// Kept up to date while the finish page shows, but placed on no page.
    std::optional<AssignmentInfoBoxContent> _assignmentInfoFinish;
    std::optional<Veltaro::ContactInfo> _contactInfo;
    RoutineHandle _boxAnimation;
    RoutineHandle _overlayAnimation;
    /// The quiet load of the contact and then of the logos, for the study's panel.
    RoutineHandle _panelLoad;
    /// Owns the reply to the newest question for an open study.
    std::shared_ptr<Tracked> _nextStudyQuery;
};

}
