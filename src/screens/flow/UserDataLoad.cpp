#include "screens/flow/UserDataLoad.h"

#include "app/settings/Settings.h"
#include "rest/client/Outcome.h"
#include "screens/flow/AuthenticationObserver.h"
#include "screens/flow/UserDataHelper.h"
#include "screens/flow/login/LoginPages.h"
#include "screens/flow/network/RequestPopups.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

using namespace Api;

constexpr auto& Foreground = Globals::Tags::LayoutParent.ForegroundLayout;
constexpr auto& Popups = Globals::Tags::LayoutParent.SystemPopup;
/// How long a failure's popup may take to come: its connection check waits up to a second.
constexpr double PopupSeconds = 3;

/// Until the home screen, where a login's UserLoggedIn leads on.
bool IsInLoginFlow()
{
    const AppState state = Settings::NonPersistent().AppState();
    return state == AppState::AppInitialization || state == AppState::BeforeLogIn;
}

/// Also on the way there, from the end of an exercise.
bool IsAtHome()
{
    const AppState state = Settings::NonPersistent().AppState();
    return state == AppState::FinishExerciseScreen || state == AppState::WelcomeScreen;
}

bool IsShownOn(const decltype(Foreground)& layer)
{
    const LayoutDataPtr shown = LayoutManager::GetLayer(layer)->CurrentlyDisplayedLayout();
    return shown && shown->IsInScene();
}

}

UserDataLoad::UserDataLoad(AuthenticationObserver& login)
    : _login(login)
{
}

void UserDataLoad::Start(bool updateProfile, Action callback)
{
    const Action again = Bind(&_login, [this, updateProfile, callback] { Start(updateProfile, callback); });
    const Action updated = Bind(_login.Session(), [this, callback = std::move(callback)] {
        Broadcast(&_login, AppCycleEvents::UserDataUpdated);
        if (callback)
            callback();
    });
    UserDataHelper::UpdateUserData(updateProfile, updated, updated,
        Bind(_login.Session(), [this, again](const ErrorResponse& failure) { Failed(failure, again); }));
}

void UserDataLoad::Failed(const ErrorResponse& failure, const Action& again)
{
    // A 401 has been through the renewal by now.
    if (failure.Outcome().Is(Outcome::LoginRefused))
        return _login.Renewal().LoginRefused();
    // A login at the start has no page to stay on, so the first page waits behind the popup for whoever dismisses
    // it. Nor has the end of an exercise, whose screens are gone.
    if (IsInLoginFlow() && !IsShownOn(Foreground))
        LoginPages::ShowFirstPage();
    else if (IsAtHome() && !IsShownOn(Foreground) && !_homeAfterFailure.IsRunning())
        _homeAfterFailure = _login.StartRoutine(ShowHomeOncePopupIsGone());
    // The network feedback, for which a reply that came went well, says nothing of one that cannot be used.
    if (failure.Outcome().StatusClass() == Outcome::Delivered)
        RequestPopups::ShowPassingFault(failure, again);
}

/// The home screen, or the finish page, from what is stored, once the popup of the failure is gone, unless a retry
/// has led there meanwhile. Shown at once, its own requests would replace the popup and its offer to try again.
Routine UserDataLoad::ShowHomeOncePopupIsGone()
{
    const Clock::Instant deadline = Clock::Now() + Clock::FromSeconds(PopupSeconds);
    co_await WaitUntil([deadline] { return IsShownOn(Popups) || Clock::Now() > deadline; });
    co_await WaitUntil([] { return !IsShownOn(Popups); });
    co_await NextFrame();
    if (IsAtHome() && !IsShownOn(Foreground))
        Broadcast(&_login, AppCycleEvents::RequestWelcomeScreen);
}

}
