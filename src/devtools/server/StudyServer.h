#pragma once

#include "devtools/https/HttpsServer.h"
#include "devtools/server/core/Router.h"

namespace Quorvane::Veltaro::Server {

struct StudyServerOptions {
    QString folder;
    /// 0 takes any free one.
    int port = 0;
    /// Called on the server's threads.
    std::function<void(const Mail&)> onMail;
};

/// The local backend: the demo study behind HTTPS on loopback, with its state in a folder. It runs on threads of
/// its own. A method that names an account raises KeyNotFoundException when there is none.
class StudyServer {
public:
    explicit StudyServer(const StudyServerOptions& options);

    QString Url() const { return _https.Url(); }
    /// The authority that a client must trust.
    QString CertificatePath() const { return _backend.folder.Path("certificate.pem"); }
    /// Faults, the request log, going away and coming back.
    HttpsServer& Https() { return _https; }

    /// A copy of what the server knows of an account: its profile, sessions and answers.
    Account AccountOf(const QString& userName);
    /// Changes an account behind the app's back, such as its accepted terms or the time of its next session.
    void Change(const QString& userName, const std::function<void(Account&)>& change);
    /// Tokens as a login would give them.
    Tokens LogIn(const QString& userName);
    std::vector<Mail> Mails();

    /// These act on everything of that kind that was handed out so far.
    void ExpireTokens();
    void ExpireRefreshTokens();
    void ExpireCodes();

private:
    Account& Require(const QString& userName);
    void ChangeLogins(const std::function<void(Login&)>& change);
    Reply Serve(const Request& request);

    std::mutex _mutex;
    std::vector<Mail> _mails;
    Backend _backend;
    const Router _router;
    HttpsServer _https;
};

}
