/*
 * Passes the holds on to RequestCare and keeps the one signal that callers of ShowWhileWaiting
 * share.
 */
#include "app/WaitingIndicator.h"

#include "rest/client/http/RestRequest.h"

namespace Quorvane::Veltaro::WaitingIndicator {

ScopedHold Hide()
{
    return Api::RequestCare::UnseenHolds().Take();
}

bool IsHidden()
{
    return Api::RequestCare::UnseenHolds().IsHeld();
}

Signal<Action, float>& ShowWhileWaiting()
{
    static Signal<Action, float> signal;
    return signal;
}

}
