/*
 * Passes both calls on to the own-failure holds that RequestCare keeps.
 */
#include "app/NetworkErrorPopups.h"

#include "rest/client/http/RestRequest.h"

namespace Quorvane::Veltaro::NetworkErrorPopups {

ScopedHold Quiet()
{
    return Api::RequestCare::OwnFailureHolds().Take();
}

bool AreQuiet()
{
    return Api::RequestCare::OwnFailureHolds().IsHeld();
}

}
