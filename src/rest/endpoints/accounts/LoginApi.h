/*
 * Logs a user in and out, handles the codes of two-factor login and renews tokens. The code routes
 * come in two pairs, "/Login/code" and "/Login/app/code", where Post takes a code to check and Put
 * asks for a new one.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/accounts/AccountAdministration.h"
#include "rest/records/accounts/Login.h"

namespace Quorvane::Veltaro::Api {

class LoginApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    // The two operations on "/Login/app/code" switch off the blocking and yield forms. Renewing
    // the tokens sets takesLateReply, so its callback may hear of the time-out first and of the
    // reply afterwards, and has to cope with both.
    VELTARO_OPERATION(ApiV1LoginCodePost, Post, "/api/v1/Login/code", JWTResponse,
        (Body, TwoFactorAuthenticateUserCommand, twoFactorAuthenticateUserCommand))
    VELTARO_OPERATION(ApiV1LoginCodePut, Put, "/api/v1/Login/code", NoResult,
        (Body, ResendTwoFactorAuthenticationTokenRequest, request))
    VELTARO_OPERATION(ApiV1LoginDelete, Delete, "/api/v1/Login", NoResult)
    VELTARO_OPERATION(
        ApiV1LoginPost, Post, "/api/v1/Login", JWTResponse, (Body, AuthenticateUserCommand, authenticateUserCommand))
    VELTARO_OPERATION_WITH((.hasBlocking = false, .hasYield = false, .hasYieldWithHttpInfo = false),
        ApiV1LoginRefreshCodePut, Put, "/api/v1/Login/app/code", JsonValue,
        (Body, RefreshCodeCommand, refreshLoginCommand))
    VELTARO_OPERATION(ApiV1LoginRefreshDelete, Delete, "/api/v1/Login/refresh", NoResult)
    // The backend may have granted the new tokens, and the old may no longer serve.
    VELTARO_OPERATION_WITH((.takesLateReply = true), ApiV1LoginRefreshPost, Post, "/api/v1/Login/refresh", JWTResponse,
        (Body, RefreshLoginCommand, refreshLoginCommand))
    VELTARO_OPERATION_WITH((.hasBlocking = false, .hasYield = false, .hasYieldWithHttpInfo = false),
        ApiV1LoginVerifyCodePost, Post, "/api/v1/Login/app/code", JWTResponse,
        (Body, TwoFactorAuthenticateUserCommand, verifyCodeCommand))
};

}
