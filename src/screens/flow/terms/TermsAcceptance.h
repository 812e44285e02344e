#pragma once

#include "host/frames/Routine.h"
#include "screens/flow/network/RetryByItself.h"
#include "screens/flow/terms/Terms.h"

#include <vector>

namespace Quorvane::Veltaro {

class AuthenticationObserver;

/// Tells the backend what the participant accepted, as an answer is told: kept on the device first, sent until the
/// backend has it, again by itself at the retry pace while the fault may pass, and again after the next login. A
/// passing fault's popup says what went wrong, and stays while the tries go on; only the backend's own refusal, or
/// the end of the login, ends them. Main thread only.
class TermsAcceptance {
public:
    explicit TermsAcceptance(AuthenticationObserver& login);

    /// The participant has accepted the present version of the document, such as an updated one.
    void Accept(Terms::Type type);
    /// The same for both documents.
    void AcceptBoth();
    /// Sends whatever was accepted on this device and is not yet acknowledged, unless that is under way.
    void SendPending();
    /// At the end of a login: what is kept waits for the next one, and so does what the backend refused.
    void Stop();

private:
    Routine SendUntilAcknowledged();

    AuthenticationObserver& _login;
    RoutineHandle _sending;
    RetryByItself _retry;
    /// What the backend refused in its own words during this login, which no later send of it asks again.
    std::vector<Terms::Type> _refused;
};

}
