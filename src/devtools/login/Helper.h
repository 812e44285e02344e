#pragma once

#include "host/core/Exception.h"
#include "rest/client/calls/ApiResponse.h"
#include "rest/records/accounts/Login.h"

/// Logs the initialised REST client in with a test account, which the environment names: DEFAULT_ADMIN_USER and
/// DEFAULT_ADMIN_PASS, or DEFAULT_SUBJECT_USER and DEFAULT_SUBJECT_PASS.
namespace Quorvane::Veltaro::Api::SelfTest::Helper {

VELTARO_EXCEPTION(LoginFailed, Exception);

constexpr auto AUTH_KEY = "Authorization";

/// These block, and do nothing while anyone is logged in. They raise LoginFailed.
void LoginAdmin();
void LoginSubject();

/// Raises LoginFailed when the environment does not name the account.
AuthenticateUserCommand AdminAccount();

bool IsLoggedIn();
/// Has every later request carry the reply's token. False, with nothing changed, when the reply grants none.
bool TryUseToken(const ApiResponse<JWTResponse>& reply);
/// The backend is not told.
void ForgetToken();

}
