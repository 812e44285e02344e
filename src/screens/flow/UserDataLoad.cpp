#include "screens/flow/UserDataLoad.h"

#include "app/NetworkErrorPopups.h"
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
    if (IsInLoginFlow()) {
        _untilHome.Stop();
        _retry.End();
        _untilHome = _login.StartRoutine(LoadUntilHome(updateProfile, std::move(callback)));
        return;
    }
    const Action again = Bind(&_login, [this, updateProfile, callback] { Start(updateProfile, callback); });
    const Action updated = Bind(_login.Session(), [this, callback = std::move(callback)] {
        Broadcast(&_login, AppCycleEvents::UserDataUpdated);
        if (callback)
            callback();
    });
    UserDataHelper::UpdateUserData(updateProfile, updated, updated,
        Bind(_login.Session(), [this, again](const ErrorResponse& failure) { Failed(failure, again); }));
}

/// Nobody may be there to tap "try again" at the start, so a passing fault is tried again by itself, with its popup
/// shown meanwhile; anything else ends the tries as it would anywhere.
Routine UserDataLoad::LoadUntilHome(bool updateProfile, Action callback)
{
    struct Attempt {
        bool isOver = false;
        std::optional<ErrorResponse> failure;
    };
    const Owner session = _login.Session();
    bool isFirstPageShown = false;
    for (;;) {
        const auto attempt = std::make_shared<Attempt>();
        {
            const ScopedHold quiet = NetworkErrorPopups::Quiet();
            const Action loaded = [attempt] { attempt->isOver = true; };
            UserDataHelper::UpdateUserData(updateProfile, loaded, loaded, [attempt](const ErrorResponse& failure) {
                attempt->isOver = true;
                attempt->failure = failure;
            });
        }
        const auto isAnswered = [attempt, session] { return attempt->isOver || !session.IsAlive(); };
        const Wait answered = WaitUntil(isAnswered);
        co_await answered;
        if (!session.IsAlive())
            break;
        if (!attempt->failure) {
            _retry.End();
            Broadcast(&_login, AppCycleEvents::UserDataUpdated);
            if (callback)
                callback();
            co_return;
        }
        const ErrorResponse failure = *attempt->failure;
        // A 401 has been through the renewal by now, and only the refusal of that ends the login.
        if (failure.Outcome().IsLoginEnded()) {
            _retry.End();
            _login.Renewal().LoginRefused();
            co_return;
        }
        // A login at the start has no page to stay on, so the first page waits behind the popup for whoever
        // dismisses it.
        if (!std::exchange(isFirstPageShown, true) && !IsShownOn(Foreground))
            LoginPages::ShowFirstPage();
        // Only the backend's own refusal ends the tries: a 401 that no renewal took, a page or a redirect may pass.
        if (failure.Outcome().IsBackendsRefusal()) {
            _retry.End();
            RequestPopups::ShowFailure(failure);
            co_return;
        }
        const Wait pause = _retry.Pause(failure);
        co_await pause;
        if (!session.IsAlive())
            break;
    }
    _retry.End();
}

void UserDataLoad::Failed(const ErrorResponse& failure, const Action& again)
{
    // A 401 has been through the renewal by now, and only the refusal of that ends the login.
    if (failure.Outcome().IsLoginEnded())
        return _login.Renewal().LoginRefused();
    // The end of an exercise has no page to stay on, since its screens are gone.
    if (IsAtHome() && !IsShownOn(Foreground) && !_homeAfterFailure.IsRunning())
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
