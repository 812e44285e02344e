/*
 * Lets people sign up by themselves, join open studies one after another, confirm an address or
 * get a new password by mail, keep bookmarks and report bugs. Mailed links have two halves:
 * MailLink stores a secret in the account and mails its token, and FollowLink later finds the
 * account by that token and runs the action. Register ties most of this together, as it creates
 * the account, enrols it and mails the first link.
 */
#include "devtools/server/core/Catalog.h"
#include "devtools/server/core/Refusal.h"
#include "devtools/server/routes/Routes.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Veltaro::Server::Routes {

namespace {

// One day, 86400 seconds, for confirmation and password links alike.
constexpr qint64 LinkSeconds = 24 * 60 * 60;
// RandomText has to give at least this many characters, since first() must not ask for more than
// there are.
constexpr int ResetPasswordLength = 12;

/// The first open study that is not among those joined.
int NextOpenStudy(const std::vector<int>& joined)
{
    // The order of the document decides: with open studies 1, 2 and 3 and study 1 joined, the
    // result is 2.
    for (const Json& study : Catalog::Document("studies")) {
        if (study.at("isCitizenScience") && std::ranges::count(joined, study.at("id").get<int>()) == 0)
            return study.at("id");
    }
    throw Refusal(400, "CitizenScienceStudyNotFound", "No further study is open at the moment.");
}

Json JoinNextStudy(State& state, Account& account)
{
    // NextOpenStudy throws when nothing is left, and so comes before the account is changed.
    const int studyId = NextOpenStudy(account.studyIds);
    state.Enrol(account, studyId, Catalog::Study(studyId).at("assignments"));
    return StudyInfo(studyId);
}

Reply Register(const Call& call)
{
    const Json body = call.Body(R"({"email": "email", "password": "text", "preferredLanguage": "text",
            "termsAndConditionsVersion": "text", "securityTermsVersion": "text", "isOver18YearsOld": "bool"})");
    State& state = call.backend.state;
    // The three checks stand before state.Add, so a taken address, a poor password or a person
    // under 18 is refused while no account exists yet.
    RequireFreeAddress(state, body["email"]);
    RequireGoodPassword(body["password"]);
    if (!body["isOver18YearsOld"])
        throw Refusal(400, "TooYoung", "You must be at least 18 years old.");

    Account& account = state.Add(body["email"], body["password"]);
    // People who register themselves use their address as user name. MailLink sends to the email
    // member, so it must be set before the confirmation is mailed.
    account.email = account.userName;
    body["preferredLanguage"].get_to(account.language);
    body["termsAndConditionsVersion"].get_to(account.legalTermsVersion);
    body["securityTermsVersion"].get_to(account.securityTermsVersion);
    // The study's texts are chosen by the account's language, which therefore has to be stored
    // first.
    const Json study = Localized(JoinNextStudy(state, account), {account.language});
    MailConfirmationLink(call.backend, account);
    return call.Ok({{"userId", account.id}, {"userName", account.userName}, {"study", study}});
}

Reply Join(const Call& call)
{
    // A session that is still to come blocks the next study, so studies are taken one at a time.
    if (call.User().NextSession())
        throw Refusal(400, "StudyNotCompleted", "Please finish your current study first.");
    return call.Ok(JoinNextStudy(call.backend.state, call.User()));
}

// The link must be a member of the same account, and the page must match a route under /links/, or
// the mailed address leads nowhere.
void MailLink(Backend& backend, const Account& account, Secret& link, const QString& page, const QString& subject)
{
    const QString token = Secret::RandomText();
    // This replaces an earlier link of the same kind, so after a second request the token in the
    // first mail no longer fits.
    link = Secret::Of(token, LinkSeconds);
    backend.send({account.email, subject, backend.url + "/links/" + page + '/' + token});
}

/// Uses up a mailed link, and shows what `act` says about it.
Reply FollowLink(const Call& call, Secret Account::*link, const std::function<QString(Account&)>& act)
{
    // The token is all that a visitor brings, so the accounts are searched for the one whose link
    // admits it.
    for (Account& account : call.backend.state.accounts) {
        if ((account.*link).Admits(call.arguments[0])) {
            // Emptied before the action runs, so that opening the link a second time ends in the
            // 404 below.
            account.*link = {};
            const QString text = act(account);
            // Saved after the action, so that the stored state has both the used-up link and what
            // the action changed.
            call.backend.folder.Save(call.backend.state);
            return {200, text.toUtf8(), "text/plain"};
        }
    }
    return {404, "This link is no longer valid.", "text/plain"};
}

Reply ResendConfirmation(const Call& call)
{
    // Without a name, the caller's own address is meant.
    const Json body = call.Body(R"({"userName?": "text"})");
    // Find gives the account itself, so comparing addresses tells whether the name belongs to the
    // caller. An unknown name gives null and counts as another's.
    const bool namesOther = body.contains("userName") && call.backend.state.Find(body["userName"]) != &call.User();
    if (namesOther || call.User().email.isEmpty())
        throw Refusal::NotFound("address");
    MailConfirmationLink(call.backend, call.User());
    return Call::Done();
}

Reply ConfirmAddress(const Call& call)
{
    return FollowLink(call, &Account::confirmationLink, [](Account& account) {
        // SendCode refuses to mail a login code until this is set.
        account.isEmailVerified = true;
        return "Your e-mail address is confirmed.";
    });
}

Reply MailPasswordLink(const Call& call)
{
    // The reply is the same for an address without an account.
    if (Account* account = call.backend.state.Find(call.Body(R"("email")")))
        MailLink(call.backend, *account, account->passwordLink, "password", "Get a new password");
    return Call::Done();
}

Reply ResetPassword(const Call& call)
{
    return FollowLink(call, &Account::passwordLink, [](Account& account) {
        // The account gets this password at once, and the page returned here is where its owner
        // reads it.
        const QString password = Secret::RandomText().first(ResetPasswordLength);
        account.SetPassword(password);
        // Logins begun with the old password end here, so other devices have to log in again.
        account.logins.clear();
        return "Your new password is " + password;
    });
}

Reply GetBookmarks(const Call& call)
{
    Json list = Json::array();
    for (const QString& topic : call.User().bookmarks)
        list.push_back({{"topic", topic}});
    return call.Ok(list);
}

Reply AddBookmark(const Call& call)
{
    const Json body = call.Body(R"({"topic": "text"})");
    const QString topic = body["topic"];
    // A topic is kept once. Adding it again changes nothing and gets the same reply.
    if (std::ranges::count(call.User().bookmarks, topic) == 0)
        call.User().bookmarks.push_back(topic);
    return call.Ok(body);
}

Reply RemoveBookmark(const Call& call)
{
    // Removing a topic that is not there is no error.
    std::erase(call.User().bookmarks, call.arguments[0]);
    return Call::Done();
}

Reply SaveBugReport(const Call& call)
{
    // The names that the sender gives its files never reach the disk.
    static const QMap<QString, QString> files{
        {"description", "description.txt"}, {"screenshot", "screenshot.png"}, {"logFile", "log.txt"}};
    const auto& form = call.request.form;
    // One of the three parts is enough, but a single unknown name refuses the whole form. Because
    // of this check, files[name] below finds a file name for each part.
    if (form.isEmpty() || !std::ranges::all_of(form.keys(), [](const QString& name) { return files.contains(name); }))
        throw Refusal::Invalid("A report is a form with description, screenshot and logFile.");

    // The number goes up before it is used, so after report 4 the next folder is bug-reports/5/. A
    // refused form uses up no number.
    const QString folder = QString("bug-reports/%1/").arg(++call.backend.state.lastBugReportId);
    for (const auto& [name, part] : form.asKeyValueRange())
        call.backend.folder.Write(folder + files[name], part.content);
    return Call::Done();
}

}

// The page name "confirm" belongs to the route of ConfirmAddress, which looks for the token in
// this same member.
void MailConfirmationLink(Backend& backend, Account& account)
{
    MailLink(backend, account, account.confirmationLink, "confirm", "Confirm your address");
}

void AddCitizenScience(Router& router)
{
    // The handlers added with AddOpen in this function do not touch call.User(), as their callers
    // may not have logged in. Keep to that when moving a route from Add to AddOpen.
    router.AddOpen("GET /api/v1/Subjects/user-name/{text}", [](const Call& call) {
        return call.Ok({{"exists", call.backend.state.Find(call.arguments[0]) != nullptr}});
    });
    router.AddOpen("POST /api/v1/Subjects/citizen-science", Register);
    // Shows the study that the PUT below would join, without joining it.
    router.Add("GET /api/v1/Subjects/citizen-science",
        [](const Call& call) { return call.Ok(StudyInfo(NextOpenStudy(call.User().studyIds))); });
    router.Add("PUT /api/v1/Subjects/citizen-science", Join);

    router.Add("POST /api/v1/Users/email-confirmation", ResendConfirmation);
    router.AddOpen("GET /links/confirm/{text}", ConfirmAddress);
    router.AddOpen("PUT /api/v1/Users/forgotpassword", MailPasswordLink);
    router.AddOpen("GET /links/password/{text}", ResetPassword);

    const QString bookmarks = "/api/v1/citizen-science/brain-companion/bookmarks";
    router.Add("GET " + bookmarks, GetBookmarks);
    router.Add("POST " + bookmarks, AddBookmark);
    router.Add("DELETE " + bookmarks + "/{text}", RemoveBookmark);

    router.Add("POST /api/v1/Support/bug-report", SaveBugReport);
}

}
