/*
 * Runs the demo backend behind HTTPS and lets the owning program look into its state and change
 * it. Requests come in through Serve and go to the router, while the other methods reach the same
 * state from outside. One mutex guards accounts and mails, so a request and an outside change
 * never overlap.
 */
#include "devtools/server/StudyServer.h"

#include "devtools/server/routes/Routes.h"
#include "host/core/Exception.h"

namespace Quorvane::Veltaro::Server {

namespace {

Router AllRoutes()
{
    using namespace Routes;
    Router router;
    // The router takes the first pattern that matches, so this order decides between routes that
    // overlap.
    for (const auto add : {AddStartUp, AddLogins, AddAccounts, AddCitizenScience, AddStudies, AddSessions,
             AddAssignments, AddQuestions, AddAnswers, AddPictures})
        add(router);
    return router;
}

}

StudyServer::StudyServer(const StudyServerOptions& options)
    : _backend{.folder = StateFolder(options.folder),
        .send =
            [this, onMail = options.onMail](const Mail& mail) {
                // A mail sent by a route gets here while Serve holds the mutex, so it must not be
                // locked again. onMail then runs under that lock too and must not call Mails or
                // AccountOf.
                _mails.push_back(mail);
                if (onMail)
                    onMail(mail);
            }}
    , _router(AllRoutes())
    , _https(_backend.folder.LoadCertificate(), std::bind_front(&StudyServer::Serve, this), options.port)
{
    // The port may have been 0, so the address is known only once _https exists. A request that
    // comes in before url is set waits at this lock.
    const std::scoped_lock lock(_mutex);
    _backend.url = Url();
}

Account StudyServer::AccountOf(const QString& userName)
{
    const std::scoped_lock lock(_mutex);
    return Require(userName);
}

void StudyServer::Change(const QString& userName, const std::function<void(Account&)>& change)
{
    const std::scoped_lock lock(_mutex);
    change(Require(userName));
    _backend.folder.Save(_backend.state);
}

Tokens StudyServer::LogIn(const QString& userName)
{
    Tokens tokens;
    // The callback runs inside Change, so the tokens are filled and the new login is saved before
    // this returns.
    Change(userName, [&](Account& account) { tokens = Logins::IssueTokens(Logins::Begin(account)); });
    return tokens;
}

std::vector<Mail> StudyServer::Mails()
{
    const std::scoped_lock lock(_mutex);
    return _mails;
}

void StudyServer::ExpireTokens()
{
    ChangeLogins([](Login& login) { std::ranges::for_each(login.tokens, &Secret::Expire); });
}

void StudyServer::ExpireRefreshTokens()
{
    ChangeLogins([](Login& login) { std::ranges::for_each(login.refreshTokens, &Secret::Expire); });
}

void StudyServer::ExpireCodes()
{
    ChangeLogins([](Login& login) { login.code.Expire(); });
}

// The reference points into the shared state, so the caller must hold the mutex while using it.
// AccountOf makes its copy before the lock ends.
Account& StudyServer::Require(const QString& userName)
{
    Account* account = _backend.state.Find(userName);
    if (!account)
        throw KeyNotFoundException("There is no account " + userName + '.');
    return *account;
}

void StudyServer::ChangeLogins(const std::function<void(Login&)>& change)
{
    const std::scoped_lock lock(_mutex);
    for (Account& account : _backend.state.accounts)
        std::ranges::for_each(account.logins, change);
    _backend.folder.Save(_backend.state);
}

Reply StudyServer::Serve(const Request& request)
{
    const std::scoped_lock lock(_mutex);
    return _router.Dispatch(_backend, request);
}

}
