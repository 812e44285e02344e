/*
 * Defines the records for signing in, refreshing a login and the two-factor step.
 */
#pragma once

#include "rest/records/core/Record.h"

namespace Quorvane::Veltaro::Api {

// RefreshCodeCommand inherits the token pair and constructors of RefreshLoginCommand, so a member
// added there reaches both.
VELTARO_RECORD(AuthenticateUserCommand, (UserName, QString, Required), (Password, QString, Required, Secret))

VELTARO_RECORD(RefreshLoginCommand, (Jwt, QString, Required, Secret), (RefreshToken, QString, Required, Secret))

/// Asks for a new two-factor code.
struct RefreshCodeCommand : RefreshLoginCommand {
    using RefreshLoginCommand::RefreshLoginCommand;
};

// Repeats the token pair and adds the code, all of them required and secret.
VELTARO_RECORD(TwoFactorAuthenticateUserCommand, (Jwt, QString, Required, Secret, Label("JWT")),
    (RefreshToken, QString, Required, Secret), (Code, QString, Required, Secret))

VELTARO_RECORD(JWTResponse, (UserId, int), (Token, QString, Secret), (Roles, List<QString>),
    (PreferredLanguage, QString), (RequiresTwoFactor, bool), (RefreshToken, QString, Secret))

}
