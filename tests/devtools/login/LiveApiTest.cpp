/*
 * Drives the generated REST client against a real HTTP backend, from login to questions that are
 * created and fetched back. The fixture picks the backend, sets up trust and points the client's
 * shared configuration at it, and its destructor shuts the client down. Helper keeps the login
 * between calls, so whether a test logs in through it or calls the login endpoint directly makes a
 * difference.
 */
#include "devtools/login/Helper.h"
#include "host/files/Files.h"
#include "rest/client/Configuration.h"
#include "rest/client/http/NetworkTransport.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/LoginApi.h"
#include "rest/endpoints/questions/QuestionsApi.h"
#include "rest/endpoints/sessions/AssignmentsApi.h"
#include "support/HostTest.h"
#include "support/server/TestStudyServer.h"

namespace Quorvane::Veltaro::Api::SelfTest {
namespace {

constexpr int StudyId = 1;
constexpr auto ShortName = "self-test";

/// The REST client against the backend that VELTARO_TEST_BACKEND names, or else against a study server.
class LiveApiTest : public HostTest {
protected:
    // An empty name, from an unset variable or from a derived fixture that passes {}, starts a
    // study server of the test's own.
    explicit LiveApiTest(QString backend = qEnvironmentVariable("VELTARO_TEST_BACKEND"))
    {
        QByteArray authority;
        if (backend.isEmpty()) {
            backend = server.emplace().Url();
            authority = server->CertificatePem();
            // Accounts are exported for the study server alone; for a named backend nothing here
            // provides them.
            server->ExportTestAccounts();
        } else if (const QString path = qEnvironmentVariable("VELTARO_TEST_TRUST"); !path.isEmpty()) {
            authority = Files::Read(path);
        }
        // Without an authority of its own, a named backend must have a certificate that the
        // transport accepts already.
        if (!authority.isEmpty())
            NetworkTransport::Instance()->TrustAuthority(authority);
        Swagger::Initialize(ApiEnvironment::Testing, 10000);
        // Set after Initialize, so that this address is the last one to be given.
        Configuration::Default()->SetBasePath(backend);
    }

    // The destructor's body runs before the members are destroyed, so the client is shut down
    // while the study server still exists.
    ~LiveApiTest() override { Swagger::Shutdown(); }

    template <class T>
    static T Accepted(const ApiResponse<T>& response)
    {
        // Integer division accepts the whole 2xx range. A failed check does not end the test, so
        // the status is reported even if there is no data to return.
        EXPECT_EQ(response.StatusCode() / 100, 2) << response.StatusCode();
        return response.Data().value();
    }

    /// Gives the answer settings of the question that `fetch` brings back.
    template <class Question>
    static auto FetchedBack(const ApiResponse<Question>& creation, const QString& text, auto fetch)
    {
        // The settings come from the second reply, not from the creation's, so they show what the
        // backend has stored.
        const Question question = Accepted(fetch(Accepted(creation).Id()));
        EXPECT_EQ(question.Text(), text);
        EXPECT_EQ(question.ShortName(), ShortName);
        return question.AnswerSettings().value();
    }

    // Empty when a named backend is used, so only tests that force a study server may go through
    // it.
    std::optional<Server::TestStudyServer> server;
};

TEST_F(LiveApiTest, TheAdministratorGetsAToken)
{
    const JWTResponse reply = Accepted(Swagger::LoginApi().ApiV1LoginPostWithHttpInfo(Helper::AdminAccount()));
    EXPECT_NE(reply.Token().value_or(""), "");
    // Calling the endpoint directly yields a token but does not hand it to Helper.
    EXPECT_FALSE(Helper::IsLoggedIn());
}

TEST_F(LiveApiTest, AnAssignmentIsFetched)
{
    Helper::LoginAdmin();
    // Relies on the backend having an assignment with the id 1.
    EXPECT_EQ(Accepted(Swagger::AssignmentsApi().ApiV1AssignmentsByIdGetWithHttpInfo(1)).Id(), 1);
}

TEST_F(LiveApiTest, AQuestionOfEachKindIsCreatedAndFetchedBack)
{
    Helper::LoginAdmin();
    const QuestionsApi& api = Swagger::QuestionsApi();

    const DateTimeAnswerSettingsRequest dateSettings(
        Enums::DatePresentation::DateTime, "", AnswerRangeSettingsDateTimeOffset(), "");
    const auto date = FetchedBack(api.ApiV1QuestionsStudiesByStudyIdDateTimePostWithHttpInfo(
                                      StudyId, CreateDateTimeQuestionRequest(dateSettings, "Test DateTime", ShortName)),
        "Test DateTime", [&](auto id) { return api.ApiV1QuestionsDateTimeByQuestionIdGetWithHttpInfo(id); });
    EXPECT_EQ(date.PresentationType(), Enums::DatePresentation::DateTime);

    const TimeAnswerSettings timeSettings{AnswerRangeSettingsTimeSpan()};
    // The settings are not looked at for this kind or for the text question, but FetchedBack still
    // compares the text and the short name.
    FetchedBack(api.ApiV1QuestionsStudiesByStudyIdTimePostWithHttpInfo(
                    StudyId, AddTimeQuestionCommand(timeSettings, "Test Time", ShortName)),
        "Test Time", [&](auto id) { return api.ApiV1QuestionsTimeByQuestionIdGetWithHttpInfo(id); });

    FetchedBack(api.ApiV1QuestionsStudiesByStudyIdTextPostWithHttpInfo(
                    StudyId, AddTextQuestionCommand(TextQuestionSettings(), "Test Text", ShortName)),
        "Test Text", [&](auto id) { return api.ApiV1QuestionsTextByQuestionIdGetWithHttpInfo(id); });

    const auto number = FetchedBack(api.ApiV1QuestionsStudiesByStudyIdNumberPostWithHttpInfo(StudyId,
                                        AddNumberQuestionCommand(NumberAnswerSettings(1.f), "Test Number", ShortName)),
        "Test Number", [&](auto id) { return api.ApiV1QuestionsNumberByQuestionIdGetWithHttpInfo(id); });
    EXPECT_EQ(number.Step(), 1.f);

    const List<AnswerChoice> choices{
        AnswerChoice("Test Answer 1", "Test Answer 1"), AnswerChoice("Test Answer 2", "Test Answer 2")};
    const auto options = FetchedBack(
        api.ApiV1QuestionsStudiesByStudyIdMultipleChoicePostWithHttpInfo(
            StudyId, AddMultipleChoiceQuestionCommand(AnswerOptions(1, 1, choices), "Test MultipleChoice", ShortName)),
        "Test MultipleChoice",
        [&](auto id) { return api.ApiV1QuestionsMultipleChoiceByQuestionIdGetWithHttpInfo(id); });
    // Compares the whole list, so the choices must also come back in their order.
    EXPECT_EQ(options.Choices(), choices);
}

/// Always against a study server.
class LoginHelperTest : public LiveApiTest {
protected:
    LoginHelperTest()
        : LiveApiTest({})
    {
    }
};

TEST_F(LoginHelperTest, TheFirstLoginStays)
{
    Helper::LoginSubject();
    Helper::LoginAdmin();
    // The second login must find the first one in place and send no request.
    EXPECT_EQ(server->Https().Requests("Login").size(), 1u);
    const AddTextQuestionCommand command(TextQuestionSettings(), "By a participant", ShortName);
    // Being refused as a participant shows that the token in use is still the subject's and not
    // the administrator's.
    EXPECT_EQ(
        Swagger::QuestionsApi().ApiV1QuestionsStudiesByStudyIdTextPostWithHttpInfo(StudyId, command).StatusCode(), 403);
}

TEST_F(LoginHelperTest, OnlyASuccessWithATokenLogsIn)
{
    // Changed after the fixture's constructor has exported the accounts, so this value stands when
    // LoginAdmin runs.
    qputenv("DEFAULT_ADMIN_PASS", "wrong");
    EXPECT_THROW(Helper::LoginAdmin(), Helper::LoginFailed);
    qunsetenv("DEFAULT_SUBJECT_USER");
    EXPECT_THROW(Helper::LoginSubject(), Helper::LoginFailed);
    // A success without a token and a token without a success are refused alike.
    EXPECT_FALSE(Helper::TryUseToken({200, {}, JWTResponse()}));
    EXPECT_FALSE(Helper::TryUseToken({500, {}, JWTResponse(1, "token")}));
    EXPECT_FALSE(Helper::IsLoggedIn());
}

}
}
