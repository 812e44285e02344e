/*
 * Checks how the study server treats accounts: logins and their tokens, roles, languages and
 * preferences, registration, changes that need a code, and forgotten passwords. The tests send
 * requests as a client does and compare the reply's status and error name, while the server object
 * lets time run out for tokens and codes, reads the mails and looks at stored accounts. Many steps
 * build on the one before, because the client goes on with the token of its last login and the
 * mails are read in the order they were sent.
 */
#include "devtools/server/ServerTest.h"

namespace Quorvane::Veltaro::Server {
namespace {

using namespace testing;

class AccountTest : public ServerTest {
protected:
    static constexpr auto Citizen = "citizen@example.org";

    // Gives the whole reply, as the callers need different parts of it: one compares the error,
    // another logs in with the user name from the body.
    Outcome Register(const QString& email)
    {
        return Send("POST", "Subjects/citizen-science",
            {{"email", email}, {"password", TestStudyServer::Password}, {"preferredLanguage", "de-DE"},
                {"termsAndConditionsVersion", "1.0"}, {"securityTermsVersion", "1.1"}, {"isOver18YearsOld", true}});
    }

    // The mail consists of the code alone, so its content can be passed to `EnterCode` as it is.
    // The last mail is the one that belongs to this request.
    QString RequestCode()
    {
        EXPECT_EQ(Send("PUT", "Login/app/code", {{"jwt", ""}, {"refreshToken", ""}}).Text(), "204");
        return server.Mails().back().content;
    }

    // Gives the status and, for a refusal, the name of the error, such as "400 CodeExpired".
    std::string EnterCode(const QString& code)
    {
        return Send("POST", "Login/app/code", {{"jwt", ""}, {"refreshToken", ""}, {"code", code}}).Text();
    }
};

// Follows one pair of tokens from the login through its expiry and renewal to the logout, and then
// a second one whose refresh token runs out.
TEST_F(AccountTest, TokensExpireRenewAndEnd)
{
    EXPECT_EQ(Send("GET", "Subjects/current").Text(), "401 Unauthorized");
    EXPECT_EQ(LogIn("demo", "demo-1234").Text(), "401 InvalidCredentials");
    const Json first = LogIn("demo").body;
    const Json renewal{{"jwt", first["token"]}, {"refreshToken", first["refreshToken"]}};
    EXPECT_EQ(Get("Subjects/current")["userName"], "demo");
    // Neither the password nor the token may be found in the saved state as plain text.
    EXPECT_THAT(server.ReadFile("state.json").toStdString(),
        Not(AnyOf(HasSubstr(TestStudyServer::Password), HasSubstr(first["token"].get<std::string>()))));

    server.ExpireTokens();
    // Images and assignments need a valid token just as the account does.
    for (const char* path : {"Subjects/current", "Assignments/1", "paradigms/fade/1/image"})
        EXPECT_EQ(Send("GET", path).Text(), "401 Unauthorized") << path;

    // The reply to the first renewal is lost.
    Send("POST", "Login/refresh", renewal);
    // Sends the same pair a second time. A client that never got the first reply has nothing else
    // to send, so the old pair must still work here. After the logout it must not.
    UseToken(Send("POST", "Login/refresh", renewal).body["token"]);
    EXPECT_EQ(Send("DELETE", "Login").Text(), "204");
    EXPECT_EQ(Send("POST", "Login/refresh", renewal).Text(), "401 InvalidRefreshToken");

    const Tokens second = server.LogIn("demo");
    server.ExpireRefreshTokens();
    EXPECT_EQ(
        Send("POST", "Login/refresh", {{"jwt", second.token}, {"refreshToken", second.refreshToken}}).status, 401);
}

TEST_F(AccountTest, OnlyAStudysStaffCreateItsQuestions)
{
    const Json question{{"text", "How are you?"}, {"shortName", "how"}, {"settings", Json::object()}};
    // Being staff isn't enough: the scientist may add questions to study 1 but not to study 2,
    // where the admin may.
    for (const auto& [account, study, outcome] : {std::tuple("demo", 1, "403 Forbidden"),
             {"scientist", 2, "403 Forbidden"}, {"scientist", 1, "200"}, {"admin", 2, "200"}}) {
        LogIn(account);
        EXPECT_EQ(Send("POST", QString("Questions/studies/%1/text").arg(study), question).Text(), outcome)
            << account << ' ' << study;
    }
}

TEST_F(AccountTest, RemembersTermsLanguageAndPreferences)
{
    LogIn("demo");
    Send("POST", "Subjects/current/accept-terms",
        {{"termsId", "1.2"}, {"accept", true}, {"termsType", "SecurityTerms"}});
    Send("PUT", "Users/current", {{"languageCultureCode", "de-DE"}});
    const Json subject = Get("Subjects/current");
    // Accepting the security terms must leave the legal terms as they were.
    EXPECT_EQ(subject["legalTermsAccepted"], false);
    EXPECT_EQ(subject["securityTermsAcceptedVersion"], "1.2");
    // The German title shows that the language set above is in use.
    EXPECT_EQ(subject["studyInfo"]["title"], "Demo-Studie");

    const Json hours{{"from", "07:30:00"}, {"to", "21:00:00"}};
    Send("PUT", "Subjects/current/notifications", {{"notificationsEnabled", false}, {"activeHours", hours}});
    // The hours are kept even though the same request turns the notifications off.
    EXPECT_EQ(Get("Subjects/current/notifications")["activeHours"], hours);

    const QString bookmarks = "citizen-science/brain-companion/bookmarks";
    // "food" is sent twice and must be kept once. With "sleep" removed, one entry is left.
    for (const char* topic : {"sleep", "food", "food"})
        Send("POST", bookmarks, {{"topic", topic}});
    Send("DELETE", bookmarks + "/sleep");
    EXPECT_EQ(Get(bookmarks), Json::parse(R"([{"topic": "food"}])"));
}

TEST_F(AccountTest, TextsAreInTheLanguageThatTheRequestAcceptsOrElseInTheAccounts)
{
    LogIn("demo");
    // The header stays set on the client, so each case overwrites that of the one before.
    const auto title = [this](const char* accepted) {
        client.SetHeader("Accept-Language", accepted);
        return Get("Subjects/current")["studyInfo"]["title"].get<std::string>();
    };
    // In the second case French comes first but isn't offered, and German wins with 0.8 over
    // English with 0.5, although it is named last. "*" names no language, so the stored one
    // decides.
    const struct {
        const char *accepted, *stored, *shown;
    } cases[]{
        {"de-DE", "en-US", "Demo-Studie"},
        {"fr-FR, en-US;q=0.5, de-DE;q=0.8", "en-US", "Demo-Studie"},
        {"*", "en-US", "Demo study"},
        {"*", "de-DE", "Demo-Studie"},
        {"en-US", "de-DE", "Demo study"},
    };
    for (const auto& [accepted, stored, shown] : cases) {
        server.Change("demo", [stored](Server::Account& user) { user.language = stored; });
        EXPECT_EQ(title(accepted), shown) << accepted << ' ' << stored;
    }
}

TEST_F(AccountTest, RegistersConfirmsAndGoesOnToTheNextStudy)
{
    // The address is taken already in small letters, so capitals must not make a second account of
    // it.
    EXPECT_EQ(Register("Citizen@example.org").Text(), "409 EmailAlreadyTaken");
    EXPECT_EQ(Get("Subjects/user-name/new+1@example.org")["exists"], false);
    LogIn(Register("new+1@example.org").body["userName"]);
    EXPECT_EQ(Get("Subjects/user-name/new+1@example.org")["exists"], true);
    EXPECT_EQ(Get("Users/current")["isEmailVerified"], false);
    // A new link goes to the caller's own address, whether or not the caller names itself.
    for (const auto& [name, outcome] :
        {std::pair{Json{{"userName", ""}}, "404 NotFound"}, {Json{{"userName", "demo"}}, "404 NotFound"},
            {Json::object(), "204"}, {Json{{"userName", "new+1@example.org"}}, "204"}})
        EXPECT_EQ(Send("POST", "Users/email-confirmation", name).Text(), outcome) << name.dump();
    server.FollowMailedLink();
    EXPECT_EQ(Get("Users/current")["isEmailVerified"], true);

    EXPECT_EQ(Send("PUT", "Subjects/citizen-science").Text(), "400 StudyNotCompleted");
    // The first round finishes the sessions of the first study and joins the next one. The second
    // round finishes those as well, and then no further study is left to join.
    for (const char* joining : {"200", "400 CitizenScienceStudyNotFound"}) {
        for (const Session& session : server.AccountOf("new+1@example.org").sessions)
            SetState(session.id, "Finished");
        EXPECT_EQ(Send("PUT", "Subjects/citizen-science").Text(), joining);
    }
    // The past sessions of both studies are counted together.
    EXPECT_EQ(Get("Sessions/past").size(), 4);
}

TEST_F(AccountTest, SensitiveChangesNeedAFreshCode)
{
    const Json password{{"oldPassword", TestStudyServer::Password}, {"newPassword", "Other-5678"}};
    const Json address{{"email", "moved@example.org"}};
    LogIn(Citizen);
    const QString expired = RequestCode();
    EXPECT_EQ(EnterCode("000000"), "400 InvalidCode");
    server.ExpireCodes();
    // The wrong attempt before this must not use up the mailed code, or the error would be a
    // different one.
    EXPECT_EQ(EnterCode(expired), "400 CodeExpired");
    // Without a code that was accepted, all three changes are refused, even with the right old
    // password.
    EXPECT_EQ(Send("PUT", "Users/current/password", password).status, 403);
    EXPECT_EQ(Send("PUT", "Subjects/current/profile", address).status, 403);
    EXPECT_EQ(Send("DELETE", "Subjects/current").status, 403);

    // One accepted code covers the new password, the new address and the deletion below.
    EXPECT_EQ(EnterCode(RequestCode()), "200");
    EXPECT_EQ(Send("PUT", "Users/current/password", password).status, 204);
    const Json moved = Send("PUT", "Subjects/current/profile", address).body;
    EXPECT_EQ(moved["email"], address["email"]);
    // The reply to the move brings a new token, and the requests from here on use it.
    UseToken(moved["jwt"]);
    EXPECT_EQ(Get("Users/current")["email"], address["email"]);
    // The new address has to be confirmed again, whatever was true of the old one.
    EXPECT_FALSE(server.AccountOf("moved@example.org").isEmailVerified);
    EXPECT_EQ(LogIn(Citizen, "Other-5678").status, 401);
    EXPECT_TRUE(server.AccountOf("moved@example.org").HasPassword("Other-5678"));
    EXPECT_EQ(Send("DELETE", "Subjects/current").status, 204);
    EXPECT_EQ(LogIn("moved@example.org", "Other-5678").status, 401);
}

TEST_F(AccountTest, AForgottenPasswordIsReplacedOnceThroughItsLink)
{
    // An unknown address gets the same reply as a known one, so the status doesn't tell who has an
    // account. The difference is that no mail is sent.
    EXPECT_EQ(Send("PUT", "Users/forgotpassword", "nobody@example.org").status, 204);
    EXPECT_THAT(server.Mails(), IsEmpty());
    Send("PUT", "Users/forgotpassword", Citizen);
    // Asking for a new password must not end the old one. That happens when the link is followed.
    EXPECT_EQ(LogIn(Citizen).status, 200);

    // The new password is the last word of the page, so everything after the last space is taken.
    const QString password = server.FollowMailedLink().section(' ', -1);
    // Following the link again must not set another password, because the login below uses the one
    // from the first time.
    server.FollowMailedLink();
    // The login from before the change has ended with the old password.
    EXPECT_EQ(Send("GET", "Users/current").status, 401);
    EXPECT_EQ(LogIn(Citizen, password).status, 200);
}

TEST_F(AccountTest, SavesABugReportUnderItsOwnNames)
{
    // The file name in the form points out of the folder. The report must be saved under the
    // server's own names, whatever the form says.
    const QByteArray form = "--cut\r\nContent-Disposition: form-data; name=\"description\"\r\n\r\nIt froze.\r\n"
                            "--cut\r\nContent-Disposition: form-data; name=\"logFile\"; filename=\"../../x\"\r\n\r\n"
                            "a line\r\n--cut--\r\n";
    LogIn("reporter");
    EXPECT_EQ(client.Send("POST", "/api/v1/Support/bug-report", form, "multipart/form-data; boundary=cut").status, 204);
    EXPECT_EQ(server.ReadFile("bug-reports/1/description.txt"), "It froze.");
    EXPECT_EQ(server.ReadFile("bug-reports/1/log.txt"), "a line");
}

}
}
