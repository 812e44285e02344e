/*
 * Answers the requests with which a logged-in user reads, changes or deletes their own account.
 * Each handler checks the body's shape where there is one, works on the account that the call
 * belongs to, and replies with the new settings or a bare success. Refusals are thrown, and the
 * checks stand before the changes they guard. The two Require functions at the end are shared with
 * other routes.
 */
#include "devtools/server/core/Catalog.h"
#include "devtools/server/core/Refusal.h"
#include "devtools/server/routes/Routes.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Veltaro::Server::Routes {

namespace {

constexpr int ShortestPassword = 8;

// Empty members are left out, so the app sees a missing name or address as absent, not as empty
// text.
Json Profile(const Account& account)
{
    Json profile = Json::object();
    if (!account.name.isEmpty())
        profile["name"] = account.name;
    if (!account.email.isEmpty())
        profile["email"] = account.email;
    return profile;
}

Json Notifications(const Account& account)
{
    return {{"notificationsEnabled", account.notificationsEnabled}, {"timeZoneId", account.timeZoneId},
        {"activeHours", {{"from", account.activeFrom}, {"to", account.activeTo}}}};
}

Reply GetSubject(const Call& call)
{
    Account& user = call.User();
    // The account must have joined at least one study, as the current one is read with back(). The
    // study counts as completed when no session without an end date is left.
    return call.Ok({{"id", user.id}, {"userName", user.userName}, {"studyInfo", StudyInfo(user.studyIds.back())},
        {"nextAssignment", NextSession(user)}, {"isStudyCompleted", !user.NextSession()},
        {"legalTermsAccepted", !user.legalTermsVersion.isEmpty()},
        {"legalTermsAcceptedVersion", user.legalTermsVersion},
        {"securityTermsAccepted", !user.securityTermsVersion.isEmpty()},
        {"securityTermsAcceptedVersion", user.securityTermsVersion}});
}

Reply DeleteSubject(const Call& call)
{
    call.RequireCode();
    // The id is copied into the lambda because erasing moves the accounts about, among them the
    // one that User() refers to. That reference must not be used afterwards.
    std::erase_if(call.backend.state.accounts, [id = call.User().id](const Account& each) { return each.id == id; });
    return Call::Done();
}

Reply AcceptTerms(const Call& call)
{
    const Json body =
        call.Body(R"({"termsId": "text", "accept": "bool", "termsType?": "TermsAndConditions|SecurityTerms"})");
    Account& user = call.User();
    // Without "termsType" the legal terms are meant.
    QString& version =
        body.value("termsType", "") == "SecurityTerms" ? user.securityTermsVersion : user.legalTermsVersion;
    // Withdrawing consent empties the version, and GetSubject derives "accepted" from whether it
    // is empty.
    version = body["accept"] ? body["termsId"].get<QString>() : QString();
    return Call::Done();
}

void ChangeEmail(const Call& call, const QString& email)
{
    Account& user = call.User();
    // Both checks come before any change, so a refusal leaves the account as it was.
    RequireFreeAddress(call.backend.state, email);
    // An address that was never verified can be replaced without a code, for example after a
    // typing error.
    if (user.isEmailVerified)
        call.RequireCode();
    // For an account that is named by its address, the name moves along. This has to be compared
    // before the address is overwritten.
    if (user.userName == user.email)
        user.userName = email;
    user.email = email;
    user.isEmailVerified = false;
    // A password link mailed to the old address must stop working.
    user.passwordLink = {};
    MailConfirmationLink(call.backend, user);
}

Reply ChangeProfile(const Call& call)
{
    const Json body = call.Body(R"({"name?": "text", "email?": "email"})");
    Account& user = call.User();
    Json profile = Json::object();
    // A missing address counts as unchanged, and so does the same one sent again; neither asks for
    // a code or mails a link.
    if (const QString email = body.value("email", user.email); email != user.email) {
        ChangeEmail(call, email);
        // As a backend whose tokens name the address would: the login goes on under a new one.
        profile["jwt"] = Logins::IssueTokens(call.caller).token;
    }
    // Set after the address, so that a refused address leaves the name alone too.
    user.name = body.value("name", user.name);
    return call.Ok(Merged(Profile(user), profile));
}

Reply ChangeNotifications(const Call& call)
{
    const Json change = call.Body(
        R"({"notificationsEnabled": "bool", "activeHours?": {"from": "span", "to": "span"}, "timeZoneId?": "text"})");
    Account& user = call.User();
    // Laying the change over the current settings lets the app omit "activeHours" or "timeZoneId"
    // and keep what is stored. The reply shows the complete result.
    const Json settings = Merged(Notifications(user), change);
    user.notificationsEnabled = settings["notificationsEnabled"];
    settings["activeHours"]["from"].get_to(user.activeFrom);
    settings["activeHours"]["to"].get_to(user.activeTo);
    settings["timeZoneId"].get_to(user.timeZoneId);
    return call.Ok(settings);
}

Reply SetPushToken(const Call& call)
{
    // A body without a token clears the stored one.
    call.User().pushToken = call.Body(R"({"token?": "text"})").value("token", QString());
    return Call::Done();
}

Reply MailUserData(const Call& call)
{
    const Account& user = call.User();
    if (Catalog::Study(user.studyIds.back()).at("isCitizenScience"))
        call.RequireCode();
    const Json data{{"profile", Profile(user)}, {"notifications", Notifications(user)}, {"bookmarks", user.bookmarks}};
    // Without an address the user name stands in as the recipient.
    call.backend.send({user.email.isEmpty() ? user.userName : user.email, "Your data", JsonText(data)});
    return Call::Done();
}

Reply GetUser(const Call& call)
{
    const Account& user = call.User();
    return call.Ok(Merged(Pick(Profile(user), {"email"}),
        {{"userName", user.userName}, {"isEmailVerified", user.isEmailVerified}, {"roles", {"Subject"}},
            {"preferences", {{"languageCultureCode", user.language}}}}));
}

Reply ChangeLanguage(const Call& call)
{
    call.Body(R"({"languageCultureCode": "text"})")["languageCultureCode"].get_to(call.User().language);
    return Call::Done();
}

Reply ChangePassword(const Call& call)
{
    const Json body = call.Body(R"({"oldPassword": "text", "newPassword": "text"})");
    // The code, the old password, the difference and the length are checked in this order, and the
    // password is set only after all of them, so any refusal leaves the old one valid.
    call.RequireCode();
    if (!call.User().HasPassword(body["oldPassword"]))
        throw Refusal(400, "WrongPassword", "The current password is wrong.");
    if (body["newPassword"] == body["oldPassword"])
        throw Refusal(400, "PasswordUnchanged", "The new password must differ from the current one.");
    RequireGoodPassword(body["newPassword"]);
    call.User().SetPassword(body["newPassword"]);
    return Call::Done();
}

}

void RequireFreeAddress(State& state, const QString& email)
{
    // Find also looks at user names, so an address that serves as another account's name is taken
    // as well.
    if (state.Find(email))
        throw Refusal(409, "EmailAlreadyTaken", "There is already an account with this e-mail address.");
}

void RequireGoodPassword(const QString& password)
{
    // Seven characters are refused, eight are enough. QString counts UTF-16 units, so an emoji may
    // count as two.
    if (password.size() < ShortestPassword)
        throw Refusal(400, "PasswordTooShort", "The password is too short.");
}

// Everything is registered with Add, not AddOpen, because the handlers rely on a logged-in user.
void AddAccounts(Router& router)
{
    router.Add("GET /api/v1/Subjects/current", GetSubject);
    router.Add("DELETE /api/v1/Subjects/current", DeleteSubject);
    router.Add("POST /api/v1/Subjects/current/accept-terms", AcceptTerms);
    router.Add("GET /api/v1/Subjects/current/profile", [](const Call& call) { return call.Ok(Profile(call.User())); });
    router.Add("PUT /api/v1/Subjects/current/profile", ChangeProfile);
    router.Add("GET /api/v1/Subjects/current/notifications",
        [](const Call& call) { return call.Ok(Notifications(call.User())); });
    router.Add("PUT /api/v1/Subjects/current/notifications", ChangeNotifications);
    router.Add("PUT /api/v1/Subjects/current/push-token", SetPushToken);
    router.Add("POST /api/v1/Subjects/current/request-user-data", MailUserData);
    router.Add("GET /api/v1/Users/current", GetUser);
    router.Add("PUT /api/v1/Users/current", ChangeLanguage);
    router.Add("PUT /api/v1/Users/current/password", ChangePassword);
}

}
