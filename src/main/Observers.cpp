/*
 * Makes the app's observers and then connects some of them to each other and to Bootstrap.
 * Bootstrap::EnsureObservers calls Create and then Wire, once each, because Wire connects to
 * instances that Create has made. The connections join observers that do not call each other
 * directly, such as the exercise and the welcome screen.
 */
#include "main/Observers.h"

#include "app/device/ConnectionChecker.h"
#include "exercise/model/ExerciseHost.h"
#include "exercise/run/ExerciseObserver.h"
#include "exercise/run/paradigms/DigitSymbolObserver.h"
#include "exercise/run/paradigms/FaceNameObserver.h"
#include "exercise/run/paradigms/PatternCompletionObserver.h"
#include "exercise/run/paradigms/PatternSeparationFadeObserver.h"
#include "exercise/run/paradigms/RepeatedLearningObserver.h"
#include "exercise/run/paradigms/VisionTestObserver.h"
#include "exercise/run/questions/InformationObserver.h"
#include "exercise/run/questions/PauseObserver.h"
#include "exercise/run/questions/QuestionObserver.h"
#include "exercise/run/queue/AnswerStepObserver.h"
#include "host/app/Heap.h"
#include "main/Bootstrap.h"
#include "screens/flow/AppFlowObserver.h"
#include "screens/flow/AuthenticationObserver.h"
#include "screens/flow/network/NetworkCommunicationObserver.h"
#include "screens/flow/network/UiObserver.h"
#include "screens/home/account/AccountSettingsObserver.h"
#include "screens/home/adviser/BrainCompanionObserver.h"
#include "screens/home/history/TaskHistoryObserver.h"
#include "screens/home/welcome/WelcomeScreenObserver.h"

namespace Quorvane::Veltaro::Observers {

// A new observer's place in this list decides when its handlers run. For an event that both
// subscribe to as they are made, AuthenticationObserver hears it before AppFlowObserver, so moving
// a line can change behaviour.
void Create()
{
    AuthenticationObserver::EnsureInstance();
    WelcomeScreenObserver::EnsureInstance();
    AppFlowObserver::EnsureInstance();
    ExerciseObserver::EnsureInstance();
    VisionTestObserver::EnsureInstance();
    UiObserver::EnsureInstance();
    BrainCompanionObserver::EnsureInstance();
    AccountSettingsObserver::EnsureInstance();
    TaskHistoryObserver::EnsureInstance();
    InformationObserver::EnsureInstance();
    PauseObserver::EnsureInstance();
    QuestionObserver::EnsureInstance();
    PatternSeparationFadeObserver::EnsureInstance();
    PatternCompletionObserver::EnsureInstance();
    RepeatedLearningObserver::EnsureInstance();
    FaceNameObserver::EnsureInstance();
    DigitSymbolObserver::EnsureInstance();
    AnswerStepObserver::EnsureInstance();
    // Bootstrap's probe has already used the checker's static routine by the time this instance is
    // ensured.
    ConnectionChecker::EnsureInstance();
}

// Each connection is made with the Bootstrap as its receiver, also where the handler uses only
// other observers. Nothing here checks for an earlier call, so the caller has to see that it runs
// once.
void Wire(Bootstrap& bootstrap)
{
    ExerciseHost::Instance().SetIsTestScene(bootstrap.IsTestScene());
    ExerciseHost::Instance().CloseAppPopupRequested.Connect(&bootstrap, &Bootstrap::ShowCloseAppPopup);
    // The overlay is told to fade before the home screen is destroyed.
    ExerciseObserver::Instance().LeavingHomeScreen.Connect(&bootstrap, [] {
        WelcomeScreenObserver::Instance().FadeOutOverlay();
        WelcomeScreenObserver::Instance().DestroyHomeScreen();
    });

    using Account = AccountSettingsObserver;
    AuthenticationObserver::Instance().EmailVerificationCheckRequested().Connect(
        &bootstrap, Account::EmailVerificationCheck);
    AppFlowObserver::Instance().DeleteAccountRequested().Connect(&bootstrap, Account::ShowDeleteAccountPopup);
    NetworkCommunicationObserver::Instance().IssueReportRequested().Connect(
        &bootstrap, [](bool isCitizenScience) { Account::ShowIssueReport(isCitizenScience); });

    // Gives a regular moment for trimming the heap, besides the low-memory signal that Bootstrap
    // handles.
    GetEventManager<AppCycleEvents>().AddListener(AppCycleEvents::RequestWelcomeScreen, &bootstrap, &Heap::Trim);
}

}
