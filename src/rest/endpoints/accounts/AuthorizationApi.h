/*
 * Lists, adds and removes the roles of a user on the backend, and lists the roles there are.
 * Adding names the role in the body, removing names it in the path.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/accounts/AccountAdministration.h"

namespace Quorvane::Veltaro::Api {

class AuthorizationApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* All four give NoResult, the two Gets included, so a caller gets no typed list of roles from
       them. */
    VELTARO_OPERATION(ApiV1AuthorizationByUserIdRolesByRoleNameDelete, Delete,
        "/api/v1/Authorization/{userId}/roles/{roleName}", NoResult, (Path, int, userId), (Path, QString, roleName))
    VELTARO_OPERATION(
        ApiV1AuthorizationByUserIdRolesGet, Get, "/api/v1/Authorization/{userId}/roles", NoResult, (Path, int, userId))
    VELTARO_OPERATION(ApiV1AuthorizationByUserIdRolesPost, Post, "/api/v1/Authorization/{userId}/roles", NoResult,
        (Path, int, userId), (Body, AddRoleToUserRequest, addRoleToUserRequest))
    VELTARO_OPERATION(ApiV1AuthorizationRolesGet, Get, "/api/v1/Authorization/roles", NoResult)
};

}
