#include "screens/home/welcome/WelcomeScreenObserver.h"

#include "app/settings/Settings.h"
#include "exercise/run/ExerciseObserver.h"
#include "exercise/run/queue/AnswerStepObserver.h"
#include "foundation/logging/LogExtensions.h"
#include "host/device/DeviceServices.h"
#include "screens/flow/AuthenticationObserver.h"
#include "screens/home/PageState.h"
#include "screens/home/reports/BugReporter.h"
#include "screens/home/welcome/FinishPageLayout.h"
#include "screens/home/welcome/WelcomePageLayout.h"
#include "ui/framework/animations/Fade.h"
#include "ui/framework/templates/Layout.h"
#include "ui/kit/base/Helper.h"
#include "ui/kit/input/BackKey.h"

#include <QScopeGuard>

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Layer = Globals::Tags::LayoutParent.ForegroundLayout;

/// The waiting indicator, or the loading screen, also while it fades in or out.
bool IsWorkShown()
{
    const SceneObject* shown = LayoutManager::GetLayer(Globals::Tags::LayoutParent.Loading)->MainParent();
    const SceneObject* layer = shown ? shown->Parent() : nullptr;
    return layer && !layer->GetComponentsInChildren<Layout>().empty();
}

}

void WelcomeScreenObserver::Initialize()
{
    using Self = WelcomeScreenObserver;
    _assignmentInfoWelcome.emplace(this);
    _assignmentInfoFinish.emplace(this);

    ListenTo(AppCycleEvents::RequestWelcomeScreen, &Self::ShowWelcomeScreen);
    ListenTo(AppCycleEvents::UserLoggedOut, &Self::UserLoggedOut);
    ListenTo(ExerciseEvents::ExerciseBecameAvailable, &Self::UpdateAssignmentBox);
    ListenTo(ExerciseEvents::AnswerQueueChanged, &Self::AnswerQueueChanged);
    ListenTo(ApiEvents::ResourceNotFound, [this] { ShowServerErrorPopup("popup_message_server_error"); });
    ListenTo(ExerciseEvents::StoredAnswersAssignmentRefused,
        [this] { ShowServerErrorPopup("popup_message_assignment_refused"); });
}

void WelcomeScreenObserver::ShowWelcomeScreen()
{
    // Every way out of an exercise leads here, also those that do not finish it.
    DeviceServices::Current().screenSleep->SetTimeout(SleepTimeout::SystemSetting);
    NonPersistentSettings& flow = Settings::NonPersistent();
    const bool followsExercise = flow.AppState() == AppState::FinishExerciseScreen;
    if (PageState::IsShown(_welcomeLayout.get())) {
        // An exercise whose last answers were delivered from here gets no finish page, neither now nor later.
        if (followsExercise)
            flow.SetAppState(AppState::WelcomeScreen);
        UpdateAssignmentBox();
    } else if (followsExercise && PageState::IsShown(_finishLayout.get())) {
        // Shown before its user data came, from what was stored.
        UpdateAssignmentBox();
    } else {
        LayoutManager::ClearNavigationHistory(false, Layer);
        // The finish page says that the task is done, which it is not while a record of it is on the device only:
        // the run has said that its answers are pending, and home says so too.
        if (followsExercise && AnswerStepObserver::Instance().IsNothingLeftToSend())
            return SetupExerciseFinishScreen();
        CreateWelcomeScreenLayout();
    }
    CheckForEndOfStudy();
}

void WelcomeScreenObserver::CreateWelcomeScreenLayout()
{
    // The box is shared, so the page before must be through with it.
    DestroyHomeScreen();
    _welcomeLayout = std::make_shared<WelcomePageLayout>(_assignmentInfoWelcome->Box());
    const LayoutDataPtr& layout = _welcomeLayout->Layout();
    layout->OnLinkedObjectCreated(this, [this, page = _welcomeLayout.get()] {
        if (page == _welcomeLayout.get())
            WelcomePageCreated();
    });
    layout->OnBeginFadeOut().Connect(this, [this](LayoutData&) { CloseInfoSlideUp(); });
    layout->CloseEventHandler().Connect(this, [this](LayoutData&) {
        _assignmentInfoWelcome->Cleanup();
        CloseInfoSlideUp();
    });
    _welcomeLayout->Create();
    Helper::ShowBackgroundCircles();
}

void WelcomeScreenObserver::WelcomePageCreated()
{
    LogInfo(this, "Back in Main Menu");
    Helper::ShowBackgroundCircles();
    UpdateAssignmentBox();
    _boxAnimation.Stop();
    _boxAnimation = StartRoutine(FadeInRoutine(_welcomeLayout->BoxFrame()));
    _welcomeLayout->Refresh(*this);
    if (!Settings::User().IsCitizenScienceAccount())
        CheckContactInfosAndOpenSlideUp();
    Settings::NonPersistent().SetAppState(AppState::WelcomeScreen);
}

Routine WelcomeScreenObserver::FadeInRoutine(ContentDataPtr box)
{
    // Home is on its way until its box is there. A back press meanwhile was meant for the page before, and must not
    // close the app, which it would on home.
    const Ref<BackKeyTarget> arriving = BackKeyTarget::AddTo(*box->Object(), BackKeyTarget::Kind::Opened,
        [] { LogInfo("Home", "A back press came while home was on its way, and goes nowhere."); });
    const auto arrived = qScopeGuard([arriving] {
        if (arriving)
            arriving->Destroy();
    });
    const LayoutAnimationPtr fade = Fade::In(ANIMATION_DURATION);
    fade->Start(box->Object());
    // Under the sign of work, what the box says may be news no longer, and reads through the veil: the box waits
    // until the work is done.
    while (IsWorkShown())
        co_await NextFrame();
    for (; !fade->HasEnded(); fade->Update())
        co_await NextFrame();
}

void WelcomeScreenObserver::NavigateToWelcomeScreen()
{
    LayoutManager::Close(Layer);
    LayoutManager::ClearNavigationHistory(false, Layer);
    CreateWelcomeScreenLayout();
}

void WelcomeScreenObserver::DestroyHomeScreen()
{
    _panelLoad.Stop();
    if (const auto page = std::exchange(_welcomeLayout, {}))
        page->Close();
}

void WelcomeScreenObserver::UserLoggedOut()
{
    DestroyHomeScreen();
    _contactInfo.reset();
}

void WelcomeScreenObserver::UpdateAssignmentBox()
{
    if (PageState::IsShown(_welcomeLayout.get())) {
        if (IsStudyOver() && !Settings::User().SelectedJoinStudyOption())
            LookForNextStudy();
        _assignmentInfoWelcome->AutoSetForNextAssignment([this] { RefreshAssignmentBox(); });
    } else if (PageState::IsShown(_finishLayout.get())) {
        _assignmentInfoFinish->AutoSetForNextAssignment([this] { _assignmentInfoFinish->Box()->SetVisible(false); });
    }
}

void WelcomeScreenObserver::RefreshAssignmentBox()
{
    _assignmentInfoWelcome->RefreshData(Bind(this, [this] { UpdateAssignmentBox(); }));
}

void WelcomeScreenObserver::AnswerQueueChanged()
{
    const bool isShown = PageState::IsShown(_welcomeLayout.get()) || PageState::IsShown(_finishLayout.get());
    if (!isShown || !AnswerStepObserver::Instance().HoldsNothingUp())
        return;
    // With steps left, or answers set aside, the box offers what comes next once the user data tells.
    if (ExerciseObserver::IsNoStepLeft()) {
        Broadcast(this, ExerciseEvents::ExerciseCompleted);
    } else if (PageState::IsShown(_welcomeLayout.get())) {
        RefreshAssignmentBox();
        // The last record of a study that is over may have reached the backend just now.
        if (PageState::IsCurrent(_welcomeLayout.get()))
            CheckForEndOfStudy();
    }
}

void WelcomeScreenObserver::SetupExerciseFinishScreen()
{
    _finishLayout = ShowScreen<FinishPageLayout>(Bind(this, [this] {
        Settings::NonPersistent().SetAppState(AppState::WelcomeScreen);
        Broadcast(this, AppCycleEvents::RequestWelcomeScreen);
    }));
}

void WelcomeScreenObserver::SkipFinishScreen()
{
    Settings::NonPersistent().SetAppState(AppState::WelcomeScreen);
    ShowWelcomeScreen();
}

void WelcomeScreenObserver::ShowServerErrorPopup(const char* message)
{
    const auto popup = SystemPopupLayout::CreateWithOkButton(
        "popup_header_warning", message, Emoji::Error, Bind(this, [this] { SkipFinishScreen(); }));
    const auto triggerBugReport = [this] {
        BugReporter::Instance().SendReport(true, true,
            [] { SystemPopupLayout::CreateError("assignment_results_pending_popup_header", "bug_report_sent_text"); });
        SkipFinishScreen();
    };
    popup->AddButtonVertical("btn_send", Bind(this, triggerBugReport), true, ButtonStyle::Secondary);
}

}
