#pragma once

#include "app/QuietRequests.h"
#include "host/core/Owner.h"
#include "host/frames/Routine.h"
#include "rest/client/Outcome.h"
#include "rest/client/calls/WaitForAsyncCall.h"

namespace Quorvane::Veltaro {

template <class T>
using QuietCall = std::function<std::shared_ptr<const Api::WaitForAsyncCallWithHttpInfo<T>>()>;

/// For what a page loads of itself, which nobody asked for with a tap: it is asked for with no popup and no waiting
/// indicator, and is asked again by itself at the retry pace, as a "Retry-After" asks, until it comes, the backend
/// itself refuses it or the login is over. `received` gets the data of the reply that ends the tries, or none after a
/// refusal. The tries end with `owner`.
template <class T>
Routine LoadQuietly(Owner owner, QuietCall<T> send, std::function<void(const std::optional<T>&)> received)
{
    Api::RetryPace pace;
    while (owner.IsAlive()) {
        std::shared_ptr<const Api::WaitForAsyncCallWithHttpInfo<T>> call;
        {
            const QuietRequests quiet;
            call = send();
        }
        co_await call;
        const std::optional<T> data = call->SuccessInfo() ? call->SuccessInfo()->Data() : std::nullopt;
        const Api::ErrorResponse failure = call->Failure();
        const Api::ReplyOutcome& outcome = failure.Outcome();
        if (data || outcome.IsBackendsRefusal() || outcome.IsLoginEnded()) {
            if (owner.IsAlive())
                received(data);
            co_return;
        }
        co_await WaitForSeconds(pace.Next(failure.Headers()));
    }
}

}
