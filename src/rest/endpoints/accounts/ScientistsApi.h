/*
 * Lists, registers, deletes and reactivates scientists on the backend. Single accounts are
 * addressed by user name in the path.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/accounts/AccountAdministration.h"

namespace Quorvane::Veltaro::Api {

class ScientistsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* A user name of "." or ".." is refused with ApiException 400 when the request is built, since
       it would change the route. */
    VELTARO_OPERATION(
        ApiV1ScientistsByUserNameDelete, Delete, "/api/v1/Scientists/{userName}", NoResult, (Path, QString, userName))
    VELTARO_OPERATION(ApiV1ScientistsByUserNameReactivatePost, Post, "/api/v1/Scientists/{userName}/reactivate",
        NoResult, (Path, QString, userName))
    VELTARO_OPERATION(ApiV1ScientistsGet, Get, "/api/v1/Scientists", List<UserProfileResponse>)
    VELTARO_OPERATION(ApiV1ScientistsPost, Post, "/api/v1/Scientists", ScientistRegisteredResponse,
        (Body, RegisterScientistRequest, request))
};

}
