#pragma once

#include "devtools/server/StudyServer.h"
#include "support/https/PlainClient.h"

#include <QTemporaryDir>

namespace Quorvane::Veltaro::Server {

/// A study server inside the test's process, on a free port, with fresh demo accounts in a temporary folder.
/// Make it a member of any fixture.
class TestStudyServer : private QTemporaryDir, public StudyServer {
public:
    /// Of every demo account.
    static constexpr auto Password = "Demo-1234";

    TestStudyServer();

    /// A file of the state folder, such as "bug-reports/1/log.txt".
    QByteArray ReadFile(const QString& name) const;
    QByteArray CertificatePem() const { return ReadFile("certificate.pem"); }
    /// The lines of answers.jsonl.
    QByteArrayList AnswerLines() const;

    /// Names its accounts in the environment, for the logins of the developer scenes and the live tests.
    static void ExportTestAccounts();
    /// As if the account had accepted both documents in this version.
    void AcceptTerms(const QString& userName, const QString& version);
    /// Opens the link of the last mail, and returns the page.
    QString FollowMailedLink();
};

}
