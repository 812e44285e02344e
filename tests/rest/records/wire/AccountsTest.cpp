/*
 * Lists, for account, login, profile and shared records, the JSON each one is expected to use on
 * the wire, with one ExpectWireForm call per type. Values are minimal: 1, "a", true, or {} for a
 * nested record, whose own members have a separate line where it is listed here. Some calls pass a
 * second string with member names in their C++ spelling. For RefreshLoginCommand that string
 * includes RefreshToken, the member whose absence makes its constructor throw in RecordTest.
 */
#include "rest/records/accounts/AccountAdministration.h"
#include "rest/records/accounts/Bookmarks.h"
#include "rest/records/accounts/Login.h"
#include "rest/records/accounts/Subjects.h"
#include "rest/records/accounts/Users.h"
#include "rest/records/accounts/VersionOptions.h"
#include "rest/records/shared/ApiErrorResponse.h"
#include "rest/records/shared/Polygon.h"
#include "rest/records/shared/StimuliSetsListItemResponse.h"
#include "rest/records/wire/WireForm.h"

namespace Quorvane::Veltaro::Api {

TEST(WireFormTest, Accounts)
{
    // clang-format off
    ExpectWireForm<StudySubjectsListResponse>(R"({"totalAssignmentsCount":1,"subjects":[{}]})");
    // Dates carry an offset of +01:00, not Z, so a form that turned them into UTC would differ
    // from this text.
    ExpectWireForm<StudySubjectsListItemResponse>(
        R"({"userId":1,"userName":"a","lastLoginDate":"2024-01-02T03:04:05+01:00",)"
        R"("lastAssignmentFinishedDate":"2024-01-02T03:04:05+01:00","lastAssignmentTitle":"a",)"
        R"("nextAssignmentScheduledDate":"2024-01-02T03:04:05+01:00","nextAssignmentTitle":"a",)"
        R"("finishedOrExpiredAssignmentsCount":1,"finishedAssignmentsCount":1,"finishedLastTwoAssignments":true,)"
        R"("isInactive":true})");
    ExpectWireForm<ScientistRegisteredResponse>(R"({"userId":1,"email":"a"})");
    ExpectWireForm<UserProfileResponse>(
        R"({"id":1,"userName":"a","email":"a","firstName":"a","lastName":"a",)"
        R"("registrationDate":"2024-01-02T03:04:05+01:00","isActive":true})");
    // The second string uses the member name RoleName, not the JSON key roleName; the two
    // spellings must not be mixed.
    ExpectWireForm<AddRoleToUserRequest>(R"({"roleName":"a"})", "RoleName");
    ExpectWireForm<UserDataRequest>(R"({"userName":"a"})");
    // The preferred language is in the JSON but not among the listed names.
    ExpectWireForm<RegisterScientistRequest>(
        R"({"email":"a","firstName":"a","lastName":"a","preferredLanguage":"a"})", "Email,FirstName,LastName");
    ExpectWireForm<RegisterSubjectsBatchRequest>(R"({"count":1})");
    // Passwords appear in full on the wire; the masking tested elsewhere concerns the printed text
    // alone.
    ExpectWireForm<RegisteredStudySubjectExportResponse>(R"({"userName":"a","password":"a"})");
    ExpectWireForm<RegisteredSubjectAccount>(R"({"userId":1,"userName":"a","password":"a"})");
    // An enum travels as its name, not as a number, so renaming an enumerator changes the
    // protocol.
    ExpectWireForm<ChangeStatusRequest>(R"({"status":"Inactive"})", "Status");
    ExpectWireForm<ResendTwoFactorAuthenticationTokenRequest>(R"({"userName":"a","password":"a"})", "UserName,Password");
    ExpectWireForm<BookmarkResponse>(R"({"topic":"a"})");
    ExpectWireForm<CreateBookmarkRequest>(R"({"topic":"a"})");
    ExpectWireForm<AuthenticateUserCommand>(R"({"userName":"a","password":"a"})", "UserName,Password");
    ExpectWireForm<RefreshLoginCommand>(R"({"jwt":"a","refreshToken":"a"})", "Jwt,RefreshToken");
    ExpectWireForm<TwoFactorAuthenticateUserCommand>(R"({"jwt":"a","refreshToken":"a","code":"a"})", "Jwt,RefreshToken,Code");
    // The roles are a list of plain strings, and refreshToken comes last, in the same order as in
    // the printed form.
    ExpectWireForm<JWTResponse>(
        R"({"userId":1,"token":"a","roles":["a"],"preferredLanguage":"a","requiresTwoFactor":true,)"
        R"("refreshToken":"a"})");
    ExpectWireForm<SubjectProfile>(R"({"name":"a","email":"a","jwt":"a"})");
    ExpectWireForm<ChangeProfileRequest>(R"({"name":"a","email":"a"})");
    // The terms type is an enum and leads the object. When it is not set it is left out, as the
    // app-made request with just termsId and accept shows.
    ExpectWireForm<AcceptTermsRequest>(R"({"termsType":"SecurityTerms","termsId":"a","accept":true})");
    // The reply and the request below have the same three members but are separate types, so a
    // change to one must be repeated in the other if they are to stay alike.
    ExpectWireForm<NotificationSettingsResponse>(R"({"notificationsEnabled":true,"activeHours":{},"timeZoneId":"a"})");
    ExpectWireForm<ChangeNotificationSettingsRequest>(
        R"({"notificationsEnabled":true,"activeHours":{},"timeZoneId":"a"})");
    // The bounds are held as text, which is why "a" is accepted. The form 07:00:00 arises when a
    // span is constructed from TimeSpan values.
    ExpectWireForm<DaySpan>(R"({"from":"a","to":"a"})");
    ExpectWireForm<SetPushNotificationTokenRequest>(R"({"token":"a"})");
    ExpectWireForm<JoinCitizenScienceStudyRequest>(
        R"({"email":"a","password":"a","preferredLanguage":"a","termsAndConditionsVersion":"a",)"
        R"("securityTermsVersion":"a","isOver18YearsOld":true})");
    // The study is a nested record, given empty here; its members follow in the next call.
    ExpectWireForm<RegisteredStudySubjectResponse>(R"({"userId":1,"userName":"a","study":{}})");
    ExpectWireForm<SubjectsStudyInfoResponse>(
        R"({"id":1,"title":"a","isCitizenScience":true,"hasCompanion":true,"termsRequired":true})");
    ExpectWireForm<UserInfoResponse>(
        R"({"userName":"a","email":"a","isEmailVerified":true,"roles":["a"],"preferences":{}})");
    ExpectWireForm<UserPreferences>(R"({"languageCultureCode":"a"})");
    ExpectWireForm<ChangeUserPreferencesRequest>(R"({"languageCultureCode":"a"})");
    ExpectWireForm<ChangePasswordRequest>(R"({"oldPassword":"a","newPassword":"a"})");
    ExpectWireForm<ConfirmEmailRequest>(R"({"userName":"a"})");
    ExpectWireForm<UserNameValidationResponse>(R"({"exists":true})");
    ExpectWireForm<VersionOptions>(R"({"currentVersion":"a","minSupportedVersion":"a"})");
    ExpectWireForm<ApiErrorResponse>(R"({"errors":[{}]})");
    ExpectWireForm<ApiError>(R"({"errorCode":"a","errorDescription":"a","errorParameters":[{}]})");
    // The value is free JSON: a list mixing a number and a string has to fit, so it cannot be
    // narrowed to one type.
    ExpectWireForm<ApiErrorParameter>(R"({"name":"a","value":[1,"a"]})");
    // Whole coordinates keep a decimal part, as in 1.0.
    ExpectWireForm<NormalizedPoint>(R"({"x":0.5,"y":1.0})");
    // One point without coordinates is enough here, though a hit test needs at least three
    // corners.
    ExpectWireForm<Polygon>(R"({"points":[{}]})");
    ExpectWireForm<StimuliSetsListItemResponse>(R"({"id":1,"name":"a"})");
    // clang-format on
}

}
