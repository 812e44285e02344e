#include "devtools/scenes/DeveloperScenes.h"
#include "host/files/DataFolder.h"
#include "support/journey/Journey.h"

#include <QProcess>

namespace Quorvane::Veltaro {
namespace {

using testing::IsEmpty;

struct Outcome {
    int status;
    QStringList output;
    QStringList errors;
};

Outcome RunProgram(const QStringList& arguments)
{
    QProcess program;
    program.start(SCENES_PROGRAM, arguments);
    EXPECT_TRUE(program.waitForFinished(120'000));
    const auto lines = [](const QString& text) { return text.split('\n', Qt::SkipEmptyParts); };
    return {program.exitCode(), lines(program.readAllStandardOutput()), lines(program.readAllStandardError())};
}

class ScenesTest : public Journey {
protected:
    void Open(const QString& name)
    {
        OpenWindow();
        DeveloperScenes::Find(name).open(*app);
        robot->WaitUntil("the first screen", [] { return !OpenScreen::All().empty(); });
        robot->Settle();
    }
};

TEST_F(ScenesTest, EveryListedSceneReachesItsFirstScreenWithoutAWarning)
{
    const QStringList names = RunProgram({"--list"}).output;
    ASSERT_THAT(names, testing::Contains("layout-contact"));
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        Open(name);
        robot->LetTimePass(2);
        EXPECT_THAT(TakeLog(LogType::Warning), IsEmpty());
        EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());
    }
}

TEST_F(ScenesTest, AMissingOrUnknownSceneGetsOneLine)
{
    for (const QStringList& arguments : {QStringList(), QStringList{"no-such-scene"}}) {
        const Outcome outcome = RunProgram(arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.errors.size(), 1);
    }
}

TEST_F(ScenesTest, WithoutOptionsASceneMeetsNeitherTheAppsFilesNorItsBackend)
{
    const AppOptions defaults = DeveloperScenes::Isolated({});
    EXPECT_EQ(defaults.server.value().host(), "localhost");
    EXPECT_FALSE((defaults.dataFolder.value() + '/').startsWith(DataFolder::Path() + '/'));
    EXPECT_EQ(DeveloperScenes::Isolated(options).server, options.server);
}

}
}
