/*
 * Defines the records for a user's own details, language preference, password change and email
 * confirmation.
 */
#pragma once

#include "rest/records/core/Record.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

// Must precede UserInfoResponse, which embeds it. Its ReadOnly culture code is changed through the
// separate ChangeUserPreferencesRequest.
VELTARO_RECORD(UserPreferences, (LanguageCultureCode, QString, ReadOnly))

VELTARO_RECORD(UserInfoResponse,
    (UserName, QString),
    (Email, QString),
    (IsEmailVerified, bool),
    (Roles, List<QString>),
    (Preferences, UserPreferences))

VELTARO_RECORD(ChangeUserPreferencesRequest, (LanguageCultureCode, QString))

VELTARO_RECORD(ChangePasswordRequest,
    (OldPassword, QString, Secret),
    (NewPassword, QString, Secret))

VELTARO_RECORD(ConfirmEmailRequest, (UserName, QString))

VELTARO_RECORD(UserNameValidationResponse, (Exists, bool))

}
