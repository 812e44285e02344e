/*
 * Reads user accounts and changes those of the current user: preferences, password and email
 * confirmation. A user read by name and the current one both arrive as UserInfoResponse.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/accounts/Users.h"

namespace Quorvane::Veltaro::Api {

class UsersApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* ApiV1UsersForgotpasswordPut stands apart: its body is a single string, the email, where the
       other calls with a body send a record. */
    VELTARO_OPERATION(
        ApiV1UsersByUserNameGet, Get, "/api/v1/Users/{userName}", UserInfoResponse, (Path, QString, userName))
    VELTARO_OPERATION(ApiV1UsersCurrentGet, Get, "/api/v1/Users/current", UserInfoResponse)
    VELTARO_OPERATION(ApiV1UsersCurrentPasswordPut, Put, "/api/v1/Users/current/password", NoResult,
        (Body, ChangePasswordRequest, request))
    VELTARO_OPERATION(
        ApiV1UsersCurrentPut, Put, "/api/v1/Users/current", NoResult, (Body, ChangeUserPreferencesRequest, request))
    VELTARO_OPERATION(ApiV1UsersEmailConfirmationPost, Post, "/api/v1/Users/email-confirmation", NoResult,
        (Body, ConfirmEmailRequest, request))
    VELTARO_OPERATION(
        ApiV1UsersForgotpasswordPut, Put, "/api/v1/Users/forgotpassword", NoResult, (Body, QString, email))
};

}
