/*
 * Defines the records exchanged when accounts are managed: the progress of study subjects, the
 * registration of scientists and subjects, user profiles, roles, account status and the resending
 * of two-factor tokens. Every password here is marked Secret, and a new one needs the same mark.
 */
#pragma once

#include "rest/records/core/Record.h"
#include "rest/records/shared/Enums.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

// This item must stay ahead of StudySubjectsListResponse, which holds a list of it and gives the
// total number of assignments once for all subjects. Further down, RegisteredSubjectAccount has
// the name and password of RegisteredStudySubjectExportResponse plus a UserId, so only the former
// can be tied to an account by id.
VELTARO_RECORD(StudySubjectsListItemResponse,
    (UserId, int),
    (UserName, QString),
    (LastLoginDate, DateTimeOffset),
    (LastAssignmentFinishedDate, DateTimeOffset),
    (LastAssignmentTitle, QString),
    (NextAssignmentScheduledDate, DateTimeOffset),
    (NextAssignmentTitle, QString),
    (FinishedOrExpiredAssignmentsCount, int),
    (FinishedAssignmentsCount, int),
    (FinishedLastTwoAssignments, bool),
    (IsInactive, bool))

VELTARO_RECORD(StudySubjectsListResponse,
    (TotalAssignmentsCount, int),
    (Subjects, List<StudySubjectsListItemResponse>))

VELTARO_RECORD(ScientistRegisteredResponse,
    (UserId, int),
    (Email, QString))

VELTARO_RECORD(UserProfileResponse,
    (Id, int),
    (UserName, QString),
    (Email, QString),
    (FirstName, QString),
    (LastName, QString),
    (RegistrationDate, DateTimeOffset),
    (IsActive, bool))

VELTARO_RECORD(AddRoleToUserRequest, (RoleName, QString, Required))

VELTARO_RECORD(UserDataRequest, (UserName, QString))

VELTARO_RECORD(RegisterScientistRequest,
    (Email, QString, Required),
    (FirstName, QString, Required),
    (LastName, QString, Required),
    (PreferredLanguage, QString))

VELTARO_RECORD(RegisterSubjectsBatchRequest, (Count, int))

VELTARO_RECORD(RegisteredStudySubjectExportResponse,
    (UserName, QString),
    (Password, QString, Secret))

VELTARO_RECORD(RegisteredSubjectAccount,
    (UserId, int),
    (UserName, QString),
    (Password, QString, Secret))

VELTARO_RECORD(ChangeStatusRequest, (Status, Enums::AccountStatus, Required))

VELTARO_RECORD(ResendTwoFactorAuthenticationTokenRequest,
    (UserName, QString, Required),
    (Password, QString, Required, Secret))

}
