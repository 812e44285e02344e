/*
 * Sends the accepted versions to the backend, one request at a time, from a single routine. There
 * is no queue: each pass asks the saved settings which documents still await the backend.
 * Accepting saves first and then starts the routine if it is not running. A pass with a passing
 * fault is followed by a pause and another pass, and one without ends the routine.
 */
#include "screens/flow/terms/TermsAcceptance.h"

#include "app/NetworkErrorPopups.h"
#include "foundation/logging/LogExtensions.h"
#include "rest/client/Outcome.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/SubjectsApi.h"
#include "screens/flow/AuthenticationObserver.h"
#include "screens/flow/network/RequestPopups.h"

#include <algorithm>

namespace Quorvane::Veltaro {
namespace {

using namespace Api;

constexpr auto Facility = "TermsAcceptance";
// Also the order in which they are sent.
constexpr Terms::Type Documents[] = {Terms::Type::TermsAndConditions, Terms::Type::SecurityTerms};

}

TermsAcceptance::TermsAcceptance(AuthenticationObserver& login)
    : _login(login)
{
}

void TermsAcceptance::Accept(Terms::Type type)
{
    // Saving comes before sending, because SendPending finds its work in the saved version alone.
    Terms::SaveAcceptedHere(Terms::VersionToAccept(type), type);
    SendPending();
}

void TermsAcceptance::AcceptBoth()
{
    for (const Terms::Type type : Documents)
        Accept(type);
}

void TermsAcceptance::SendPending()
{
    // A second routine beside the first could send the same acceptance twice.
    if (!_sending.IsRunning())
        _sending = _login.StartRoutine(SendUntilAcknowledged());
}

void TermsAcceptance::Stop()
{
    _sending.Stop();
    _retry.End();
    _refused.clear();
}

Routine TermsAcceptance::SendUntilAcknowledged()
{
    // Taken once at the start and tested after each wait. The login can end while the routine is
    // suspended, and a late reply must not be saved after that.
    const Owner session = _login.Session();
    for (;;) {
        // Fresh for each pass. If both documents fail, the later fault decides the pause.
        std::optional<ErrorResponse> fault;
        for (const Terms::Type type : Documents) {
            if (!Terms::AwaitsBackend(type) || std::ranges::find(_refused, type) != _refused.end())
                continue;
            // Kept across the wait, so the version saved is the one that was sent, even if the
            // required one changes meanwhile.
            const QString version = Terms::VersionToAccept(type);
            std::shared_ptr<const WaitForAsyncCallWithHttpInfo<NoResult>> call;
            {
                // Covers only the start of the request. The hold is gone before the wait, so it
                // does not silence others for that long.
                const ScopedHold quiet = NetworkErrorPopups::Quiet();
                call = Swagger::SubjectsApi().ApiV1SubjectsCurrentAcceptTermsPostYieldWithHttpInfo(
                    AcceptTermsRequest(version, true, type));
            }
            co_await call;
            if (!session.IsAlive())
                co_return;
            if (call->CallSucceeded()) {
                Terms::SaveAccepted(version, type);
                continue;
            }
            const ErrorResponse failure = *call->ErrorInfo();
            // Its end tells of it, and the next login sends again what is kept.
            if (failure.Outcome().IsLoginEnded()) {
                _retry.End();
                co_return;
            }
            if (failure.Outcome().IsBackendsRefusal()) {
                LogErrorFormat(Facility, "The backend refused the acceptance of {0} {1}.", type, version);
                // Remembered without setting fault, so a refusal alone brings no further pass, and
                // the other document still gets its turn.
                _refused.push_back(type);
                RequestPopups::ShowFailure(failure);
                continue;
            }
            fault = failure;
        }
        if (!fault)
            break;
        const Wait pause = _retry.Pause(*fault);
        co_await pause;
        if (!session.IsAlive())
            co_return;
    }
    _retry.End();
}

}
