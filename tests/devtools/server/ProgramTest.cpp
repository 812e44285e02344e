/*
 * Starts the server as a process of its own to see what outlasts a kill, and checks how the table
 * of translations is served and revalidated. Start returns the first line that the process prints,
 * which holds its address; the state lives in a temporary folder that both runs of the process
 * share.
 */
#include "devtools/server/ServerTest.h"
#include "host/app/Assets.h"

#include <QProcess>

namespace Quorvane::Veltaro::Server {
namespace {

using namespace testing;

// Port 0 lets the system choose a free port, so the address is known only from the printed line.
// If the program ends or stays silent until the wait times out, the loop stops and the result is
// an incomplete or empty line.
QString Start(QProcess& program, const QString& folder)
{
    program.start(STUDY_SERVER_PROGRAM, {"--port", "0", "--state", folder});
    while (!program.canReadLine() && program.waitForReadyRead()) { }
    return program.readLine().trimmed();
}

TEST(ProgramTest, KeepsCertificateLoginsAndAnswersWhenItIsKilled)
{
    const QTemporaryDir folder;
    const QByteArray answer = R"({"StepIdentifier": 103, "questionStepId": 103, "stepStatus": "Skipped",
            "answerDate": "2025-03-04T10:20:30+01:00"})";
    const QString path = "/api/v1/answers/questions/time";
    QProcess program;
    const QString line = Start(program, folder.path());
    ASSERT_THAT(line.toStdString(), MatchesRegex("listening https://127.0.0.1:[0-9]+"));
    // The client needs the certificate that the running program has put into its folder, so this
    // can't come before Start has returned.
    QFile authority(folder.filePath("certificate.pem"));
    ASSERT_TRUE(authority.open(QIODevice::ReadOnly));
    PlainClient client(line.section(' ', 1), authority.readAll());
    const auto login = client.Send("POST", "/api/v1/Login", R"({"userName": "demo", "password": "Demo-1234"})");
    client.SetHeader("Authorization", "Bearer " + ParseJson(login.body)["token"].get<QString>().toUtf8());
    EXPECT_EQ(client.Send("POST", path, answer).status, 200);
    EXPECT_THROW(StudyServer({.folder = folder.path()}), std::exception) << "a second server on the folder";
    // A kill leaves the program no chance to save anything, so whatever the restart knows was on
    // disk before.
    program.kill();
    program.waitForFinished();

    // The old client goes on with its certificate and token. A 409 shows that the login still
    // holds and the answer is known; the port may have changed, hence the full address.
    EXPECT_EQ(client.Send("POST", Start(program, folder.path()).section(' ', 1) + path, answer).status, 409);
    QFile answers(folder.filePath("answers.jsonl"));
    ASSERT_TRUE(answers.open(QIODevice::ReadOnly));
    // One line means that the refused repeat was not stored.
    EXPECT_EQ(answers.readAll().count('\n'), 1);
    program.terminate();
    program.waitForFinished();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(ServerTest, ServesAllTranslationsAsOneTableUnderItsTag)
{
    EXPECT_EQ(Get("Version")["currentVersion"], "1.0.0");
    // A tag that doesn't match must bring the whole table, not a 304.
    client.SetHeader("If-None-Match", R"("0")");
    const auto table = client.Send("GET", "/api/v1/Localization/ui");
    ASSERT_EQ(table.status, 200) << table.body.toStdString();
    EXPECT_THAT(table.headers["etag"].toStdString(), MatchesRegex(R"("[1-9][0-9]*")"));
    for (const QString& name : Assets::List("translations")) {
        const QByteArray text = Assets::Read(name).value();
        const QByteArray header = text.first(text.indexOf('\n'));
        // Found last at position 0, the header stands at the very start and nowhere else, so
        // joining the files must drop the header of each further one.
        EXPECT_EQ(table.body.lastIndexOf(header), 0);
        EXPECT_TRUE(table.body.contains(text.sliced(header.size()))) << qPrintable(name);
    }

    client.SetHeader("If-None-Match", table.headers["etag"]);
    EXPECT_EQ(client.Send("GET", "/api/v1/Localization/ui").status, 304);
}

}
}
