/*
 * Runs the built app and robot as child processes and judges them from outside, by exit status,
 * printed text, files and the requests that reach a test server. Each test has a temporary folder
 * that also stands in for the user's own config and data folders. Changes to the environment must
 * be made before the start, which hands a copy to the process. The statuses told apart are 0 for
 * success, 2 for a mistake in the arguments and 1 for a run that failed.
 */
#include "host/files/Files.h"
#include "support/HostTest.h"
#include "support/server/TestStudyServer.h"

#include <QDir>
#include <QProcess>

namespace Quorvane::Veltaro {
namespace {

using namespace testing;

// An upper limit of two minutes; a wait ends as soon as what it waits for has happened.
constexpr int PatienceMilliseconds = 120000;

class ProgramsTest : public Test {
protected:
    ProgramsTest()
    {
        environment.insert("XDG_CONFIG_HOME", folder.filePath("config"));
        environment.insert("XDG_DATA_HOME", folder.filePath("usual-data"));
        // Errors and normal output arrive as one text, so a test need not know which of the two a
        // message was written to.
        program.setProcessChannelMode(QProcess::MergedChannels);
    }

    void Start(const QString& path, const QStringList& arguments)
    {
        program.setProcessEnvironment(environment);
        program.start(path, arguments);
    }

    /// The exit status, or -1 after a crash.
    int Run(const QString& path, const QStringList& arguments)
    {
        Start(path, arguments);
        EXPECT_TRUE(program.waitForFinished(PatienceMilliseconds));
        // Replaces the text of the run before, so each check sees one run only.
        output = program.readAll().toStdString();
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }

    QStringList OptionsFor(const Server::StudyServer& server) const
    {
        return {"--server", server.Url(), "--data-dir", folder.filePath("data"), "--size", "270x480"};
    }

    // Declared before the process and so destroyed after it: a program still running is killed
    // before its folder is removed.
    const QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess program;
    std::string output;
};

TEST_F(ProgramsTest, HelpAndMistakesNeedNoDisplay)
{
    // The platform variable goes too, since it could choose a Qt platform that works without a
    // display.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    // The expression has to match the whole output, and neither side of the words may hold a line
    // break, so a second line of any kind fails the check.
    const auto oneLineWith = [](const QString& words) {
        return MatchesRegex("[^\n]*" + words.toStdString() + "[^\n]*\n");
    };

    // Nobody, root neither, can make a folder inside a regular file.
    Files::Write(folder.filePath("file"), "x");
    // Each list begins with the option at fault: unknown, malformed, out of range, without its
    // value, or naming something that cannot be used.
    const QStringList mistakes[] = {{"--frobnicate"}, {"--size", "720"}, {"--size", "0x0"},
        {"--server", "http://127.0.0.1"}, {"--server", "study"}, {"--trust", folder.filePath("missing.pem")},
        {"--data-dir"}, {"--data-dir", folder.filePath("file/data")}};
    for (const char* path : {APP_PROGRAM, ROBOT_PROGRAM}) {
        EXPECT_EQ(Run(path, {"--help"}), 0);
        EXPECT_THAT(output, HasSubstr("--server URL"));
        for (const QStringList& mistake : mistakes) {
            EXPECT_EQ(Run(path, mistake), 2);
            // The message must name the option; without its two dashes, "--size" is looked for as
            // "size".
            EXPECT_THAT(output, oneLineWith(mistake.first().sliced(2)));
        }
    }
    EXPECT_EQ(Run(ROBOT_PROGRAM, {"--speed", "0"}), 2);
    EXPECT_EQ(Run(ROBOT_PROGRAM, {"--login", "demo"}), 2);
    // Nothing is wrong with these arguments, so the missing display gives 1 and not 2.
    EXPECT_EQ(Run(APP_PROGRAM, {}), 1);
    EXPECT_THAT(output, oneLineWith("no display"));
    // There is still no display, so a 2 here shows that the folder is checked first.
    EXPECT_EQ(Run(APP_PROGRAM, {"--data-dir", folder.filePath("file")}), 2);
    EXPECT_THAT(output, oneLineWith("cannot: Not a directory"));
}

TEST_F(ProgramsTest, TheAppStartsOnTheServerAndFolderThatItIsGiven)
{
    const Server::TestStudyServer server;
    Start(APP_PROGRAM, OptionsFor(server) + QStringList{"--trust", server.CertificatePath(), "--log"});
    // The word may arrive split over two reads, so the text is collected and searched as a whole.
    // The loop also ends when the program does or when nothing comes for two minutes.
    while (output.find("AppStarted") == std::string::npos && program.waitForReadyRead(PatienceMilliseconds))
        output += program.readAll().toStdString();
    // The app would run on by itself. Waiting for its end keeps it from writing while the folders
    // are looked at.
    program.kill();
    program.waitForFinished();

    EXPECT_THAT(output, HasSubstr("AppStarted"));
    EXPECT_TRUE(Files::Exists(folder.filePath("data/loca.csv")));
    // With a folder given, nothing may land in the usual one.
    EXPECT_THAT(Files::List(folder.filePath("usual-data")), IsEmpty());
}

TEST_F(ProgramsTest, TheBackendIsAskedForTheParticipantsLanguageWhateverTheSystemSpeaks)
{
    Server::TestStudyServer server;
    const struct {
        const char* system;
        const char* chosen;
        const char* asked;
    } cases[] = {
        // The app does not speak French, and begins in its first language.
        {"fr_FR.UTF-8", "", "en-US"},
        {"de_DE.UTF-8", "en-US", "en-US"},
    };
    for (const auto& [system, chosen, asked] : cases) {
        SCOPED_TRACE(system);
        // One folder for each case, so a language stored for one cannot decide the other.
        const QString data = folder.filePath(system);
        QDir().mkpath(data);
        if (*chosen)
            Files::Write(data + "/language.txt", chosen);
        // LC_ALL outranks LANG; both are set so that nothing inherited from the machine running
        // the test shows through.
        environment.insert("LC_ALL", system);
        environment.insert("LANG", system);
        server.Https().ClearRequests();
        Start(APP_PROGRAM, {"--server", server.Url(), "--trust", server.CertificatePath(), "--data-dir", data});
        // Waiting for an end that is not expected serves as a pause of 100 milliseconds, at most
        // 1200 times, until the first request is in.
        for (int waited = 0; server.Https().Requests("/api/").empty() && waited < PatienceMilliseconds; waited += 100)
            program.waitForFinished(100);
        program.kill();
        program.waitForFinished();

        const auto requests = server.Https().Requests("/api/");
        // Without a request the loop below would check nothing and pass.
        ASSERT_THAT(requests, Not(IsEmpty()));
        for (const Server::LoggedRequest& request : requests)
            EXPECT_EQ(request.Header("Accept-Language"), asked) << request.target.toStdString();
    }
}

TEST_F(ProgramsTest, TheUsualDataFolderThatCannotBeWrittenIsSaidAndNothingBegins)
{
    Server::TestStudyServer server;
    // Nobody, root neither, can make a folder inside a regular file.
    Files::Write(folder.filePath("file"), "x");
    // Takes the place of the folder set in the constructor. The options below name no data folder,
    // so the program has to turn to this one.
    environment.insert("XDG_DATA_HOME", folder.filePath("file/data"));
    const QStringList options{"--server", server.Url(), "--trust", server.CertificatePath(), "--size", "270x480",
        "--login", "demo", "--password", "any", "--speed", "50", "--screenshots", folder.filePath("pictures")};
    EXPECT_EQ(Run(ROBOT_PROGRAM, options), 1);
    EXPECT_THAT(output, ContainsRegex("(^|\n)veltaro-robot: The data folder [^\n]+ cannot be written: [^\n]+[.]\n"));
    EXPECT_THAT(output, HasSubstr("The app cannot write to its folder on this device, so it cannot start."));
    EXPECT_THAT(output, HasSubstr("Close the app"));
    // The run stops before it turns to the backend at all.
    EXPECT_THAT(server.Https().Requests(), IsEmpty());
}

TEST_F(ProgramsTest, AStuckRobotSaysWhereAndLeavesAPicture)
{
    // Its certificate is not passed with "--trust", so the connection is refused and the robot
    // cannot get past the popup that says so.
    const Server::TestStudyServer untrusted;
    const QString pictures = folder.filePath("pictures");
    const QStringList robotOptions{"--login", "demo", "--password", "any", "--speed", "50", "--screenshots", pictures};
    EXPECT_EQ(Run(ROBOT_PROGRAM, OptionsFor(untrusted) + robotOptions), 1);
    EXPECT_THAT(output, HasSubstr("SystemPopup"));
    EXPECT_THAT(Files::List(pictures, "*-SystemPopup.png"), SizeIs(1));
    // If there is no such picture, value(0) gives a default path, the image is null and its size
    // differs, so the test fails instead of reading past the list. The expected size is the one in
    // OptionsFor.
    EXPECT_EQ(QImage(Files::List(pictures, "*-stuck.png").value(0)).size(), QSize(270, 480));
}

}
}
