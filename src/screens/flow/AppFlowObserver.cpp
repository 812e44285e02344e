/*
 * Decides what a participant sees next after logging in, logging out, receiving new data or
 * finishing an exercise. Initialize subscribes to these events, and the handlers read the account,
 * the accepted terms and the app state from the settings. A login passes through language, terms
 * and onboarding as far as each is needed, and ends in a request for the welcome screen. Steps
 * that wait for the participant carry the rest of the path in a callback, so a path goes on only
 * when that callback is called.
 */
#include "screens/flow/AppFlowObserver.h"

#include "app/localization/Loca.h"
#include "app/settings/Settings.h"
#include "exercise/model/ExerciseDefinition.h"
#include "foundation/logging/LogExtensions.h"
#include "host/app/Application.h"
#include "screens/flow/AuthenticationObserver.h"
#include "screens/flow/onboarding/SettingsAndOnboarding.h"
#include "screens/flow/terms/ReAcceptTermsLayout.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/base/Helper.h"
#include "ui/kit/input/BackKey.h"
#include "ui/kit/pages/FullScreenContentPageLayout.h"

namespace Quorvane::Veltaro {
namespace {

// Names the sender where a free function broadcasts and has no observer to pass.
constexpr auto Name = "AppFlowObserver";

bool NeedsOnboarding()
{
    return Settings::User().IsCitizenScienceAccount() && !Settings::User().DidOnboarding();
}

/// What this device accepted counts, also while the backend has not acknowledged it yet.
bool IsFirstLogin()
{
    // One type that was never accepted is enough, even if the other was.
    return Terms::IsNeverAccepted(Terms::Type::TermsAndConditions)
        || Terms::IsNeverAccepted(Terms::Type::SecurityTerms);
}

void RequestLogout()
{
    Broadcast(Name, AppCycleEvents::RequestUserLogout);
}

}

void AppFlowObserver::Initialize()
{
    ListenTo(AppCycleEvents::AppStarted, [] { Helper::ShowBackgroundCircles(); });
    ListenTo(AppCycleEvents::UserLoggedOut, &AppFlowObserver::UserLoggedOut);
    ListenTo(AppCycleEvents::UserLoggedIn, &AppFlowObserver::UserLoggedIn);
    ListenTo(AppCycleEvents::UserDataUpdated, &AppFlowObserver::UserDataUpdated);
    ListenTo(ExerciseEvents::ExerciseOver, &AppFlowObserver::ExerciseOver);
    BackKey::Unclaimed().Connect(this, [this] { BackKeyUnclaimed(); });
}

// Quits only in the three states listed, and only if the foreground has no layout to go back to.
// In any other state an unclaimed press does nothing.
void AppFlowObserver::BackKeyUnclaimed()
{
    const AppState state = Settings::NonPersistent().AppState();
    const bool isTopLevel =
        state == AppState::AppInitialization || state == AppState::BeforeLogIn || state == AppState::WelcomeScreen;
    if (isTopLevel && !LayoutManager::CanNavigateBack(Globals::Tags::LayoutParent.ForegroundLayout)) {
        LogInfo(this, "Quit App by Back Button");
        Application::Quit();
    }
}

// The first condition that holds decides, so the order matters. A citizen science account with
// accepted terms but no onboarding starts the onboarding. A study account without terms goes
// straight to the welcome screen, one whose terms were never accepted sees them in full, and the
// rest are checked for newer versions.
void AppFlowObserver::UserLoggedIn()
{
    // A token was renewed on the way. The onboarding stays on its page, and ends at the home screen by itself.
    if (SettingsAndOnboarding::OnBoardingRoutineRunning())
        return;

    UserSettings& user = Settings::User();
    const bool isCitizenScience = user.IsCitizenScienceAccount();
    const QStringList languages = isCitizenScience ? SettingsAndOnboarding::SUPPORTED_CITIZEN_SCIENCE_LANGUAGES
                                                   : Settings::NonPersistent().SupportedLanguages();
    // Once a language is chosen, the whole method runs again. The language no longer holds it up
    // then, and the terms get their turn.
    if (SettingsAndOnboarding::NeedsLanguageSelection(languages))
        SettingsAndOnboarding::ShowSpecialLanguageSelection(
            languages, isCitizenScience, Bind(this, [this] { UserLoggedIn(); }));
    else if (isCitizenScience && !(user.AcceptedLegalTerms() && user.AcceptedSecurityTerms()))
        // Terms that were never accepted have not changed for the participant: the onboarding's first page asks.
        IsFirstLogin() ? StartOnboarding() : TriggerLegalTermsCheck();
    else if (NeedsOnboarding())
        StartOnboarding();
    else if (!user.HasTerms())
        RequestWelcomeScreen();
    else if (IsFirstLogin())
        ShowLegalTermsForStudyUser();
    else
        TriggerLegalTermsCheck();
}

void AppFlowObserver::UserLoggedOut()
{
    // An onboarding whose terms were declined is still waiting for them.
    StopAllRoutines();
    Broadcast(this, AppCycleEvents::RequestUserLogin);
}

// Before the login there is no screen to refresh. The welcome screen is requested only from the
// two states in which the participant is between exercises, so data arriving in the middle of
// something else does not pull them away.
void AppFlowObserver::UserDataUpdated()
{
    const AppState state = Settings::NonPersistent().AppState();
    if (state == AppState::BeforeLogIn)
        return;
    if (state == AppState::FinishExerciseScreen || state == AppState::WelcomeScreen) {
        // Returns from the whole method, so an exercise that is due is not announced ahead of the
        // onboarding either.
        if (NeedsOnboarding())
            return;
        RequestWelcomeScreen();
    }
    // Reached in other states too, not just after a request for the welcome screen. A time equal
    // to now counts as due.
    if (Settings::Exercise().NextAssignmentTime() <= DateTimeOffset::Now())
        Broadcast(this, ExerciseEvents::ExerciseBecameAvailable);
}

void AppFlowObserver::ExerciseOver()
{
    const auto exercise = ExerciseDefinition::Current();
    // With no current exercise the state is the same as after a vision test. It is set before the
    // update is requested, because UserDataUpdated goes by it when the data arrive.
    Settings::NonPersistent().SetAppState(
        !exercise || exercise->IsVisionTest() ? AppState::WelcomeScreen : AppState::FinishExerciseScreen);
    ExerciseDefinition::ClearCurrentExercise();
    Broadcast(this, AppCycleEvents::UpdateUserDataRequested);
}

void AppFlowObserver::StartOnboarding()
{
    // Read before the onboarding starts: by the time it ends the terms have been accepted, and the
    // same question could get another answer.
    const bool showsTerms = SettingsAndOnboarding::NeedsLegalAcceptance();
    StartRoutine(SettingsAndOnboarding::ShowOnboardingRoutine(this, [this, showsTerms] {
        if (showsTerms)
            AuthenticationObserver::InitialTermsAccepted();
        // Terms that were just accepted need no second check. If the onboarding showed none but
        // the user has terms, they may have a newer version, which the check finds.
        if (showsTerms || !Settings::User().HasTerms())
            RequestWelcomeScreen();
        else
            TriggerLegalTermsCheck();
    }));
}

// Shown for a first acceptance. Accepting leads straight to the welcome screen without the version
// checks, and declining logs out without a further question.
void AppFlowObserver::ShowLegalTermsForStudyUser()
{
    ShowScreen<LegalTermsLayout>(LegalTermsLayout::Options{
        .headerKey = "accept_terms_title_study",
        .terms = LegalTermsLayout::StudyTerms(),
        .isStudy = !Settings::User().IsCitizenScienceAccount(),
        .onLegalTermsAccepted = Bind(this,
            [this] {
                // The acceptance is reported before the welcome screen is requested, so whatever
                // reacts to that request comes after it.
                AuthenticationObserver::InitialTermsAccepted();
                RequestWelcomeScreen();
            }),
        .useCloseButton = true,
        .onLegalTermsDeclined = RequestLogout,
    });
}

// Starts a chain: the security terms are looked at once the legal terms are settled, so two
// outdated versions give two pages, one after the other.
void AppFlowObserver::TriggerLegalTermsCheck()
{
    CheckTerms(Terms::Type::TermsAndConditions, Bind(this, [this] { TriggerSecurityTermsCheck(); }));
}

void AppFlowObserver::TriggerSecurityTermsCheck()
{
    CheckTerms(Terms::Type::SecurityTerms, Bind(this, [this] {
        // Looked at last, so the onboarding does not begin while newer terms are still open.
        if (NeedsOnboarding())
            StartOnboarding();
        else
            RequestWelcomeScreen();
    }));
}

// Calls `next` at once if the version that the backend knows is not older than the one to accept.
// With 1 accepted and 2 to accept, a page is shown, and `next` waits for the participant to agree.
// Declining leaves `next` uncalled and the path ends there.
void AppFlowObserver::CheckTerms(Terms::Type type, Action next)
{
    const QString version = Terms::VersionToAccept(type);
    if (!Terms::IsOlder(Terms::RemotelyAccepted(type), version))
        return next();
    // Already accepted on this device but not yet acknowledged: the acceptance is sent again and
    // the participant is not asked twice.
    if (Terms::AwaitsBackend(type)) {
        AuthenticationObserver::Instance().Acceptance().SendPending();
        return next();
    }

    const bool isLegal = type == Terms::Type::TermsAndConditions;
    ShowScreen<ReAcceptTermsLayout>(ReAcceptTermsLayout::Options{
        .continueButtonText = "btn_reaccept_legal_terms_agree",
        .termsCategory = isLegal ? "legal_terms" : "security_terms",
        .linkCategory = isLegal ? "terms_of_use" : "privacy_notice",
        .isStudyUser = !Settings::User().IsCitizenScienceAccount(),
        // Kept until the backend has it, as the first acceptance is: the participant goes on at once.
        .onLegalTermsAccepted =
            [type, next] {
                AuthenticationObserver::Instance().Acceptance().Accept(type);
                next();
            },
        .useCloseButton = true,
        .onLegalTermsDeclined = Bind(this, [this] { OnLegalTermsDeclined(); }),
        .onLogoutClicked = OnLogoutClick,
    });
}

// Both kinds of account can log out from here. The other button depends on the account: citizen
// science participants can ask for its deletion, study participants can close the app.
void AppFlowObserver::OnLegalTermsDeclined()
{
    const auto page = ShowScreen<FullScreenContentPageLayout>();
    page->AddDoubleBigSpace();
    page->AddSecondaryHeader("reaccept_legal_terms_declined_header");
    page->AddText("reaccept_legal_terms_declined_text");
    page->BottomContainer()->SetVisible(true);
    // Makes room for the two buttons added below.
    page->BottomContainer()->SetValueOverride(
        Globals::Layouts::FullScreenContentPage.Content.BottomContainer.Value.FlexbileHeight,
        ReAcceptTermsLayout::TwoButtonsHeight);
    if (Settings::User().IsCitizenScienceAccount()) {
        page->AddButtonToBottom(
            "btn_delete_account", Bind(this, [this] { _deleteAccountRequested(); }), ButtonStyle::SecondaryDangerous);
    } else {
        page->AddButtonToBottom(
            "btn_close_app", [] { Application::Quit(); }, ButtonStyle::SecondaryDangerous);
    }
    page->AddButtonToBottom("btn_logout", OnLogoutClick);
}

// Logs out only after a yes. The other answer has no action of its own, so the page underneath
// stays as it is.
void AppFlowObserver::OnLogoutClick()
{
    SystemPopupLayout::CreateYesNoQuestion("popup_header_ask_logout", "popup_message_ask_logout", RequestLogout, {},
        ButtonStyle::Secondary, ButtonStyle::Main);
}

// Only asks for the screen by an event; building it is up to whoever listens.
void AppFlowObserver::RequestWelcomeScreen()
{
    Broadcast(this, AppCycleEvents::RequestWelcomeScreen);
}

}
