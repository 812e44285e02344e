/*
 * Runs a study server on a temporary folder and gives tests short ways to its files, accounts and
 * mails.
 */
#include "support/server/TestStudyServer.h"

#include "host/files/Files.h"

namespace Quorvane::Veltaro::Server {

// The folder is the first base class, so it exists by the time its path is handed to the server.
TestStudyServer::TestStudyServer()
    : StudyServer({.folder = path()})
{
}

QByteArray TestStudyServer::ReadFile(const QString& name) const
{
    return Files::Read(filePath(name));
}

QByteArrayList TestStudyServer::AnswerLines() const
{
    QByteArrayList lines = ReadFile("answers.jsonl").split('\n');
    // The text after the last line break is dropped: "a\nb\n" splits into "a", "b" and an empty
    // piece. An empty file gives an empty list.
    lines.removeLast();
    return lines;
}

void TestStudyServer::ExportTestAccounts()
{
    qputenv("DEFAULT_ADMIN_USER", "admin");
    qputenv("DEFAULT_ADMIN_PASS", Password);
    qputenv("DEFAULT_SUBJECT_USER", "demo");
    qputenv("DEFAULT_SUBJECT_PASS", Password);
}

void TestStudyServer::AcceptTerms(const QString& userName, const QString& version)
{
    Change(userName, [&](Account& account) { account.legalTermsVersion = account.securityTermsVersion = version; });
}

QString TestStudyServer::FollowMailedLink()
{
    const std::vector<Mail> mails = Mails();
    // With no mail the index wraps round to a huge number, and at() throws.
    return PlainClient(Url(), CertificatePem()).Send("GET", mails.at(mails.size() - 1).content).body;
}

}
