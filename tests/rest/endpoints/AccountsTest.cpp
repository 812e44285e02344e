#include "rest/endpoints/RoutesTest.h"
#include "rest/endpoints/accounts/AuthorizationApi.h"
#include "rest/endpoints/accounts/BookmarksApi.h"
#include "rest/endpoints/accounts/LoginApi.h"
#include "rest/endpoints/accounts/ScientistsApi.h"
#include "rest/endpoints/accounts/SubjectsApi.h"
#include "rest/endpoints/accounts/SupportApi.h"
#include "rest/endpoints/accounts/UsersApi.h"
#include "rest/endpoints/accounts/VersionApi.h"

#include <QTemporaryDir>

namespace Quorvane::Veltaro::Api {

TEST_F(RoutesTest, Authorization)
{
    const auto& api = Swagger::AuthorizationApi();
    Expect<NoResult>(api.ApiV1AuthorizationByUserIdRolesByRoleNameDeleteWithHttpInfo(1, "a/b"),
        "DELETE /api/v1/Authorization/1/roles/a%2Fb");
    Expect<NoResult>(api.ApiV1AuthorizationByUserIdRolesGetWithHttpInfo(1), "GET /api/v1/Authorization/1/roles");
    Expect<NoResult>(api.ApiV1AuthorizationByUserIdRolesPostWithHttpInfo(1, Blank<AddRoleToUserRequest>()),
        "POST /api/v1/Authorization/1/roles", JsonObject);
    Expect<NoResult>(api.ApiV1AuthorizationRolesGetWithHttpInfo(), "GET /api/v1/Authorization/roles");
}

TEST_F(RoutesTest, Bookmarks)
{
    const auto& api = Swagger::BookmarksApi();
    Expect<NoResult>(api.ApiV1CitizenScienceBrainCompanionBookmarksByTopicDeleteWithHttpInfo("a/b"),
        "DELETE /api/v1/citizen-science/brain-companion/bookmarks/a%2Fb");
    Expect<List<BookmarkResponse>>(api.ApiV1CitizenScienceBrainCompanionBookmarksGetWithHttpInfo(),
        "GET /api/v1/citizen-science/brain-companion/bookmarks");
    Expect<BookmarkResponse>(
        api.ApiV1CitizenScienceBrainCompanionBookmarksPostWithHttpInfo(Blank<CreateBookmarkRequest>()),
        "POST /api/v1/citizen-science/brain-companion/bookmarks", JsonObject);
}

TEST_F(RoutesTest, Login)
{
    const auto& api = Swagger::LoginApi();
    Expect<JWTResponse>(api.ApiV1LoginCodePostWithHttpInfo(Blank<TwoFactorAuthenticateUserCommand>()),
        "POST /api/v1/Login/code", JsonObject);
    Expect<NoResult>(api.ApiV1LoginCodePutWithHttpInfo(Blank<ResendTwoFactorAuthenticationTokenRequest>()),
        "PUT /api/v1/Login/code", JsonObject);
    Expect<NoResult>(api.ApiV1LoginDeleteWithHttpInfo(), "DELETE /api/v1/Login");
    Expect<JWTResponse>(
        api.ApiV1LoginPostWithHttpInfo(Blank<AuthenticateUserCommand>()), "POST /api/v1/Login", JsonObject);
    Expect<JsonValue>(Finished<JsonValue>([&](auto done) {
        api.ApiV1LoginRefreshCodePutAsyncWithHttpInfo(RefreshCodeCommand("a", "b"), done);
    }),
        "PUT /api/v1/Login/app/code", JsonObject);
    Expect<NoResult>(api.ApiV1LoginRefreshDeleteWithHttpInfo(), "DELETE /api/v1/Login/refresh");
    Expect<JWTResponse>(
        api.ApiV1LoginRefreshPostWithHttpInfo(Blank<RefreshLoginCommand>()), "POST /api/v1/Login/refresh", JsonObject);
    Expect<JWTResponse>(Finished<JWTResponse>([&](auto done) {
        api.ApiV1LoginVerifyCodePostAsyncWithHttpInfo(Blank<TwoFactorAuthenticateUserCommand>(), done);
    }),
        "POST /api/v1/Login/app/code", JsonObject);
}

TEST_F(RoutesTest, Scientists)
{
    const auto& api = Swagger::ScientistsApi();
    Expect<NoResult>(api.ApiV1ScientistsByUserNameDeleteWithHttpInfo("a/b"), "DELETE /api/v1/Scientists/a%2Fb");
    Expect<NoResult>(
        api.ApiV1ScientistsByUserNameReactivatePostWithHttpInfo("a/b"), "POST /api/v1/Scientists/a%2Fb/reactivate");
    Expect<List<UserProfileResponse>>(api.ApiV1ScientistsGetWithHttpInfo(), "GET /api/v1/Scientists");
    Expect<ScientistRegisteredResponse>(
        api.ApiV1ScientistsPostWithHttpInfo(Blank<RegisterScientistRequest>()), "POST /api/v1/Scientists", JsonObject);
}

TEST_F(RoutesTest, Subjects)
{
    const auto& api = Swagger::SubjectsApi();
    Expect<NoResult>(api.ApiV1SubjectsBySubjectIdStatusPutWithHttpInfo(1, Blank<ChangeStatusRequest>()),
        "PUT /api/v1/Subjects/1/status", JsonObject);
    Expect<SubjectsStudyInfoResponse>(
        api.ApiV1SubjectsCitizenScienceGetWithHttpInfo(), "GET /api/v1/Subjects/citizen-science");
    Expect<RegisteredStudySubjectResponse>(
        api.ApiV1SubjectsCitizenSciencePostWithHttpInfo(Blank<JoinCitizenScienceStudyRequest>()),
        "POST /api/v1/Subjects/citizen-science", JsonObject);
    Expect<SubjectsStudyInfoResponse>(
        api.ApiV1SubjectsCitizenSciencePutWithHttpInfo(), "PUT /api/v1/Subjects/citizen-science");
    Expect<NoResult>(api.ApiV1SubjectsCurrentAcceptTermsPostWithHttpInfo(Blank<AcceptTermsRequest>()),
        "POST /api/v1/Subjects/current/accept-terms", JsonObject);
    Expect<NoResult>(api.ApiV1SubjectsCurrentDeleteWithHttpInfo(), "DELETE /api/v1/Subjects/current");
    Expect<SubjectScheduleResponse>(api.ApiV1SubjectsCurrentGetWithHttpInfo(), "GET /api/v1/Subjects/current");
    Expect<NotificationSettingsResponse>(
        api.ApiV1SubjectsCurrentNotificationsGetWithHttpInfo(), "GET /api/v1/Subjects/current/notifications");
    Expect<NotificationSettingsResponse>(
        api.ApiV1SubjectsCurrentNotificationsPutWithHttpInfo(Blank<ChangeNotificationSettingsRequest>()),
        "PUT /api/v1/Subjects/current/notifications", JsonObject);
    Expect<SubjectProfile>(api.ApiV1SubjectsCurrentProfileGetWithHttpInfo(), "GET /api/v1/Subjects/current/profile");
    Expect<SubjectProfile>(api.ApiV1SubjectsCurrentProfilePutWithHttpInfo(Blank<ChangeProfileRequest>()),
        "PUT /api/v1/Subjects/current/profile", JsonObject);
    Expect<NoResult>(api.ApiV1SubjectsCurrentPushTokenPutWithHttpInfo(Blank<SetPushNotificationTokenRequest>()),
        "PUT /api/v1/Subjects/current/push-token", JsonObject);
    Expect<NoResult>(
        api.ApiV1SubjectsCurrentRequestUserDataPostWithHttpInfo(), "POST /api/v1/Subjects/current/request-user-data");
    Expect<NoResult>(api.ApiV1SubjectsRequestUserDataPostWithHttpInfo(Blank<UserDataRequest>()),
        "POST /api/v1/Subjects/request-user-data", JsonObject);
    Expect<StudySubjectsListResponse>(
        api.ApiV1SubjectsStudiesByStudyIdGetWithHttpInfo(1), "GET /api/v1/Subjects/studies/1");
    Expect<List<RegisteredStudySubjectExportResponse>>(
        api.ApiV1SubjectsStudyByStudyIdBatchPostWithHttpInfo(1, Blank<RegisterSubjectsBatchRequest>()),
        "POST /api/v1/Subjects/study/1/batch", JsonObject);
    Expect<RegisteredSubjectAccount>(
        api.ApiV1SubjectsStudyByStudyIdPostWithHttpInfo(1), "POST /api/v1/Subjects/study/1");
    Expect<UserNameValidationResponse>(
        api.ApiV1SubjectsUserNameByUserNameGetWithHttpInfo("a/b"), "GET /api/v1/Subjects/user-name/a%2Fb");
}

TEST_F(RoutesTest, Support)
{
    const auto& api = Swagger::SupportApi();
    Expect<NoResult>(api.ApiV1SupportBugReportPostWithHttpInfo("d", Upload(), Upload()),
        "POST /api/v1/Support/bug-report", "form description logFile screenshot");
}

TEST_F(RoutesTest, ABugReportsPartsAreNamedAfterTheirFiles)
{
    const QTemporaryDir folder;
    QFile screenshot(folder.filePath("screenshot.png")), log(folder.filePath("log.txt"));
    for (QFile* file : {&screenshot, &log}) {
        ASSERT_TRUE(file->open(QIODevice::ReadWrite));
        file->write(file == &log ? "a line" : "picture");
        file->seek(0);
    }
    QBuffer inMemory;
    inMemory.setData("no file");
    inMemory.open(QIODevice::ReadOnly);

    const auto& api = Swagger::SupportApi();
    const auto partsOf = [&](QIODevice* shot, QIODevice* logFile) {
        EXPECT_EQ(api.ApiV1SupportBugReportPostWithHttpInfo("", shot, logFile).StatusCode(), 200);
        QStringList parts;
        for (const auto& [name, part] : LastRequest().form.asKeyValueRange())
            parts += Format("{0}: {1} {2}", name, part.fileName, QString(part.content));
        return parts;
    };
    EXPECT_THAT(partsOf(&screenshot, &log),
        testing::ElementsAre("description:  ", "logFile: log.txt a line", "screenshot: screenshot.png picture"));
    EXPECT_THAT(partsOf(&inMemory, nullptr),
        testing::ElementsAre("description:  ", "screenshot: no_file_name_provided no file"));
}

TEST_F(RoutesTest, Users)
{
    const auto& api = Swagger::UsersApi();
    Expect<UserInfoResponse>(api.ApiV1UsersByUserNameGetWithHttpInfo("a/b"), "GET /api/v1/Users/a%2Fb");
    Expect<UserInfoResponse>(api.ApiV1UsersCurrentGetWithHttpInfo(), "GET /api/v1/Users/current");
    Expect<NoResult>(api.ApiV1UsersCurrentPasswordPutWithHttpInfo(Blank<ChangePasswordRequest>()),
        "PUT /api/v1/Users/current/password", JsonObject);
    Expect<NoResult>(api.ApiV1UsersCurrentPutWithHttpInfo(Blank<ChangeUserPreferencesRequest>()),
        "PUT /api/v1/Users/current", JsonObject);
    Expect<NoResult>(api.ApiV1UsersEmailConfirmationPostWithHttpInfo(Blank<ConfirmEmailRequest>()),
        "POST /api/v1/Users/email-confirmation", JsonObject);
    Expect<NoResult>(api.ApiV1UsersForgotpasswordPutWithHttpInfo("e"), "PUT /api/v1/Users/forgotpassword", JsonText);
}

TEST_F(RoutesTest, Version)
{
    const auto& api = Swagger::VersionApi();
    Expect<VersionOptions>(api.ApiV1VersionGetWithHttpInfo(), "GET /api/v1/Version");
}

}
