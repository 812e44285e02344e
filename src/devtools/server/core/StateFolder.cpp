/*
 * Keeps a server's state, answers and certificate in one folder, which it locks for as long as the
 * object lives. Load reads the saved state, or builds the demo accounts when there is none, and
 * saves it at once. Save writes the whole state as JSON first and then derives the list of answers
 * from it. The saved copy and the last written answer lines stay in memory, the latter to avoid
 * needless writes.
 */
#include "devtools/server/core/StateFolder.h"

#include "devtools/server/core/Catalog.h"
#include "host/core/Exception.h"
#include "host/files/Files.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Veltaro::Server {

// Reading with these macros demands every listed member. A state.json that lacks one raises a JSON
// exception, which Load reports as damage, so a member added here makes older files unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Secret, digest, validUntil)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Login, tokens, refreshTokens, code, trustedUntil)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Answer, id, account, path, body, stepId, answerNumber)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(
    Session, id, assignmentId, state, scheduledOn, startDate, endDate, answers, pauses, stepsProcessedAtEnd)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Account, id, userName, role, passwordSalt, passwordDigest, name, email,
    isEmailVerified, language, legalTermsVersion, securityTermsVersion, pushToken, notificationsEnabled, activeFrom,
    activeTo, timeZoneId, studyIds, sessions, bookmarks, logins, confirmationLink, passwordLink)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(
    State, accounts, questions, lastAccountId, lastSessionId, lastAnswerId, lastBugReportId)

namespace {

State DemoState()
{
    State state;
    const Json& demo = Catalog::Document("accounts");
    for (const Json& entry : demo.at("accounts")) {
        Account& account = state.Add(entry.at("userName"), demo.at("password"));
        account.role = entry.value("role", account.role);
        account.email = entry.value("email", QString());
        // An address given in the demo data counts as verified, since nobody would open a
        // confirmation link for it.
        account.isEmailVerified = !account.email.isEmpty();
        const int studyId = entry.at("study");
        state.Enrol(account, studyId, entry.value("assignments", Catalog::Study(studyId).at("assignments")));
    }
    return state;
}

QByteArray AnswerLines(const State& state)
{
    // The map sorts by answer id, which restores the order of arrival across all accounts and
    // sessions.
    QMap<int, QByteArray> lines;
    for (const Account& account : state.accounts) {
        for (const Session& session : account.sessions) {
            for (const Answer& answer : session.answers) {
                // The body goes in unquoted because it is JSON already; it must hold no line
                // break, or the answer would take up two lines.
                lines[answer.id] = R"({"account":)" + JsonText(answer.account) + R"(,"path":)" + JsonText(answer.path)
                    + R"(,"body":)" + answer.body.toUtf8() + "}\n";
            }
        }
    }
    return lines.values().join();
}

}

StateFolder::StateFolder(const QString& path)
    : _folder(path)
    , _lock(Path("lock"))
{
    // Zero turns off the test by age, under which Qt could treat the lock of a long-running server
    // as left over. The folder must exist before the lock file can be made in it.
    _lock.setStaleLockTime(0);
    if (!_folder.mkpath(".") || !_lock.tryLock())
        throw IOException("The folder " + path + " cannot be written, or another server uses it.");
}

void StateFolder::Write(const QString& name, const QByteArray& content) const
{
    Files::Write(Path(name), content);
}

std::optional<QByteArray> StateFolder::Read(const QString& name) const
{
    return Files::Exists(Path(name)) ? std::optional(Files::Read(Path(name))) : std::nullopt;
}

Certificate StateFolder::LoadCertificate() const
{
    // OpenSSL finds the certificate and the key in the same text.
    if (const auto both = Read("server.pem"); both && _folder.exists("certificate.pem"))
        return {*both, *both};

    // The authority's key is not kept, so trusting it admits this one server and no other.
    const Certificate authority = Certificate::Authority();
    const Certificate certificate = authority.Issue();
    // Deleted first, so that a crash between these steps leaves no certificate.pem. The next start
    // then makes a new pair instead of serving a certificate that the old authority did not issue.
    Files::Delete(Path("certificate.pem"));
    Write("server.pem", certificate.pem + certificate.keyPem);
    Write("certificate.pem", authority.pem);
    return certificate;
}

State StateFolder::Load()
{
    const auto text = Read("state.json");
    try {
        const State state = text ? ParseJson(*text).get<State>() : DemoState();
        // Saving at once keeps the demo accounts from the first start on, and brings answers.jsonl
        // back in line with the state if a crash came between the two writes.
        Save(state);
        return state;
    } catch (const Json::exception&) {
        throw IOException(Path("state.json") + " is damaged. Delete it to start afresh.");
    }
}

void StateFolder::Save(const State& state)
{
    Write("state.json", JsonText(state));
    // Reached only if the write did not throw, so LastSaved never runs ahead of the file.
    _saved = state;
    SaveAnswers(state);
}

void StateFolder::SaveAnswers(const State& state)
{
    // Before the first save _answers holds nothing, which differs even from empty lines, so the
    // file is written at least once per run.
    if (const QByteArray lines = AnswerLines(state); _answers != lines) {
        Write("answers.jsonl", lines);
        _answers = lines;
    }
}

}
