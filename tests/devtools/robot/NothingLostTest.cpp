/*
 * Plays whole studies with the robot as a separate process and checks that each answer it
 * journalled reached the server exactly once. Study owns the server, the folder and the process,
 * so a robot can be killed and started again on the same data. One test plays each demo account
 * undisturbed; the other kills the robot again and again while the server drops and fails
 * requests. Both end in the same comparison of the robot's journal with the server's answer lines.
 */
#include "devtools/server/core/Progress.h"
#include "host/files/Files.h"
#include "support/HostTest.h"
#include "support/server/TestStudyServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace Quorvane::Veltaro {
namespace {

using namespace std::chrono_literals;
using Server::Fault;

/// One account on one device, played by the robot as a program of its own.
class Study {
public:
    explicit Study(QString account)
        : _account(std::move(account))
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Keeps the robot's configuration in the study's own folder, apart from the user's and
        // from that of other studies.
        environment.insert("XDG_CONFIG_HOME", _folder.filePath("config"));
        _robot.setProcessEnvironment(environment);
        _robot.setProcessChannelMode(QProcess::ForwardedChannels);
    }

    void StartRobot(int seed)
    {
        // The data folder and the journal are the same at each start, so a robot started after a
        // kill finds what the last one stored. Only the seed differs.
        QStringList arguments{"--server", server.Url(), "--trust", server.CertificatePath(), "--data-dir",
            _folder.filePath("data"), "--size", "360x640", "--login", _account, "--password", server.Password,
            "--speed", "1000", "--seed", ToText(seed), "--journal", _folder.filePath("journal")};
        if (qEnvironmentVariableIsSet("VELTARO_TEST_LOG"))
            arguments += "--log";
        _robot.start(QCoreApplication::applicationDirPath() + "/../veltaro-robot", arguments);
        ASSERT_TRUE(_robot.waitForStarted(-1));
    }

    /// False when the robot has ended by itself first.
    bool RunsUntil(const std::function<bool()>& condition)
    {
        while (!condition()) {
            // The wait of up to 5 milliseconds is also the pause between two looks at the
            // condition.
            if (_robot.waitForFinished(5))
                return false;
        }
        return true;
    }

    void KillRobot()
    {
        _robot.kill();
        // The process must be gone before the same QProcess can start the next one.
        _robot.waitForFinished(-1);
    }

    QByteArrayList Journal() const
    {
        const QString path = _folder.filePath("journal");
        // The file may not exist yet when no answer has been journalled. The final line break
        // leaves an empty piece, which is removed.
        QByteArrayList lines = Files::Exists(path) ? Files::Read(path).split('\n') : QByteArrayList();
        lines.removeAll("");
        return lines;
    }

    void ExpectRobotToFinishWithNothingLost()
    {
        // Returns at once if the robot has ended already, as it has after RunsUntil gave false.
        _robot.waitForFinished(-1);
        ASSERT_EQ(_robot.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(_robot.exitCode(), 0);

        QMap<QString, QJsonObject> delivered;
        for (const QByteArray& line : server.AnswerLines()) {
            const auto [key, body] = Read(line);
            // A resend after a lost reply must not be stored as a second answer.
            EXPECT_FALSE(delivered.contains(key)) << "Twice: " << line.toStdString();
            delivered[key] = body;
        }
        EXPECT_FALSE(Journal().isEmpty());
        for (const QByteArray& line : Journal()) {
            const auto [key, body] = Read(line);
            EXPECT_TRUE(delivered.contains(key)) << "Lost: " << line.toStdString();
            // A trial that was cut off after its first picture is shown anew, and the first answer stands.
            if (body["answerNumber"] != "FirstAnswer") {
                EXPECT_EQ(delivered[key], body) << "Changed: " << line.toStdString();
            }
        }
        // The account is held by a variable of the loop, as the sessions are only referred to and
        // must live as long as the loop runs.
        for (const Server::Account known = server.AccountOf(_account);
             const Server::Session& session : known.sessions) {
            EXPECT_EQ(session.state, "Finished");
            EXPECT_EQ(session.stepsProcessedAtEnd, Server::Progress::StepCount(session))
                << "Assignment " << session.assignmentId;
        }
    }

    Server::TestStudyServer server;

private:
    /// What tells an answer from all others, and its body.
    static std::pair<QString, QJsonObject> Read(const QByteArray& line)
    {
        const QJsonObject answer = QJsonDocument::fromJson(line).object();
        const QJsonObject body = answer["body"].toObject();
        // The key joins path, step and answer number, so a first and a later answer to the same
        // step count as two.
        return {Format("{0} {1} {2}", answer["path"].toString(), body["StepIdentifier"].toInt(),
                    body["answerNumber"].toString()),
            body};
    }

    const QString _account;
    const QTemporaryDir _folder;
    QProcess _robot;
};

class EveryDemoAccount : public testing::TestWithParam<const char*> { };

TEST_P(EveryDemoAccount, IsPlayedToItsEnd)
{
    Study study(GetParam());
    study.StartRobot(1);
    study.ExpectRobotToFinishWithNothingLost();
}

INSTANTIATE_TEST_SUITE_P(Robot, EveryDemoAccount,
    testing::Values("demo", "questions", "repeated-learning", "face-name", "fade", "pattern-completion",
        "pattern-separation", "digit-symbol", "vision-test"),
    [](const auto& info) { return QString(info.param).remove('-').toStdString(); });

void Misbehave(Server::HttpsServer& server, unsigned seed)
{
    const Fault faults[] = {Fault::Drop(), Fault::Drop().AfterHandling(), Fault::Fail(500), Fault::Fail(503),
        Fault::Fail(503).AfterHandling()};
    for (const Fault& fault : faults) {
        // Each fault is injected twice: at 10 percent for answers and summaries, where a loss
        // would hurt, and at 0.5 percent for any request. Each gets its own seed, or they would
        // all draw the same chances.
        server.Inject(fault.On("POST .*(/answers/|/summary)").ByChance(0.1, ++seed));
        server.Inject(fault.ByChance(0.005, ++seed));
    }
}

/// VELTARO_KILLS=200 makes the long run of this, which goes through the whole demo study as often as it takes.
TEST(NothingLost, WhileTheAppIsKilledAndTheServerMisbehaves)
{
    const bool isLongRun = qEnvironmentVariableIsSet("VELTARO_KILLS");
    int killsLeft = isLongRun ? qEnvironmentVariableIntValue("VELTARO_KILLS") : 6;
    // Without VELTARO_SEED the seed is 1, and the same value repeats the same draws, though not
    // the exact timing of the processes.
    QRandomGenerator dice(qEnvironmentVariableIntValue("VELTARO_SEED") + 1);
    qsizetype answers = 0;

    while (killsLeft > 0 && !HasFailure()) {
        Study study(isLongRun ? "demo" : "repeated-learning");
        Misbehave(study.server.Https(), dice.generate());
        // The restart runs before killsLeft is tested again, so after the last kill a robot is
        // running and can finish undisturbed. If a robot finishes earlier, the inner loop breaks
        // and the outer one begins a new study with the kills that are left.
        for (study.StartRobot(dice.bounded(1000)); killsLeft > 0; study.StartRobot(dice.bounded(1000))) {
            // Mostly just after an answer, when it is stored but not confirmed; otherwise anywhere in the start-up.
            const int newAnswers = dice.bounded(4);
            // With 0 new answers the goal is met already, and the kill depends on the time alone.
            const qsizetype goal = study.Journal().size() + newAnswers;
            if (!study.RunsUntil([&] { return study.Journal().size() >= goal; }))
                break;
            if (dice.bounded(3) == 0)
                study.server.ExpireTokens();
            // After an answer the delay is a power of two from 1 to 512 milliseconds, which
            // favours short ones; otherwise it is anything below 3 seconds.
            const QDeadlineTimer moment(newAnswers > 0 ? 1ms * (1 << dice.bounded(10)) : 1ms * dice.bounded(3000));
            if (!study.RunsUntil([&] { return moment.hasExpired(); }))
                break;
            study.KillRobot();
            --killsLeft;
        }
        study.ExpectRobotToFinishWithNothingLost();
        answers += study.Journal().size();
    }
    std::cout << answers << " answers were journalled.\n";
}

}
}
