#pragma once

#include "host/core/Owner.h"
#include "host/frames/Routine.h"
#include "screens/flow/network/RetryByItself.h"

namespace Quorvane::Veltaro {

namespace Api {
template <class T>
class ApiResponse;
struct ApiErrorResponse;
}

class AuthenticationObserver;

/// Loads the participant's user data for the present login. Only a refusal of the login ends it: no reply, a
/// time-out or a struggling backend leaves the page that asked, or a page to go on from, behind the network
/// feedback's popup and its offer to try again. On the way to the home screen, where nobody may be there to tap,
/// the load tries again by itself at the retry pace.
class UserDataLoad {
public:
    explicit UserDataLoad(AuthenticationObserver& login);

    /// UserDataUpdated and then the callback follow, also after a retry that the failure's popup offers. On the way
    /// to the home screen, a load takes the place of one that is still trying.
    void Start(bool updateProfile, Action callback);
    /// A load on the way to the home screen is under way, or waits for its next try.
    bool IsLeadingHome() const { return _untilHome.IsRunning(); }

private:
    Routine LoadUntilHome(bool updateProfile, Action callback);
    void Failed(const Api::ApiResponse<Api::ApiErrorResponse>& failure, const Action& again);
    Routine ShowHomeOncePopupIsGone();

    AuthenticationObserver& _login;
    /// The load on the way to the home screen, and its tries.
    RoutineHandle _untilHome;
    RetryByItself _retry;
    /// After an exercise whose user data could not be loaded, so that nobody is left before an empty screen.
    RoutineHandle _homeAfterFailure;
};

}
