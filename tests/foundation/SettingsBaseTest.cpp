/*
 * Exercises SettingsBase against a real file in the test's data folder: what a Set writes, what a
 * Get returns or writes back, and which changes are broadcast. A listener collects the broadcasts
 * as text, so tests can compare file, return value and event for the same step. Opening the
 * settings again stands for a restart of the app. The last test kills a forked process during its
 * saves to show that the file is replaced as a whole.
 */
#include "foundation/tables/SettingsBase.h"

#include "foundation/events/EventManager.h"
#include "foundation/events/UtilitiesEvents.h"
#include "host/core/Exception.h"
#include "host/files/DataFolder.h"
#include "host/files/Files.h"
#include "host/values/DateTimeOffset.h"
#include "support/HostTest.h"

#include <QThread>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsBaseTest : public HostTest {
protected:
    SettingsBaseTest()
    {
        GetEventManager<UtilitiesEvents>().AddListener(
            UtilitiesEvents::SettingsChanged, this, [this](const SettingsArgs& args) { changes += args.ToString(); });
    }
    // Tables can be shared through a cache that outlives a SettingsBase, so it is emptied here to
    // keep one test's table out of the next.
    ~SettingsBaseTest() override { DataAccess::ClearTabelCache(); }

    static SettingsBase Open(FileLocation location = FileLocation::UserFolder) { return {"test", location}; }

    const QString path = DataFolder::Path("test.txt");
    QStringList changes;
};

TEST_F(SettingsBaseTest, ValuesAreWrittenInTheirFixedFormsAndReadBack)
{
    const DateTimeOffset moment(DateTime(2024, 12, 31, 13, 5, 9), TimeSpan(1, 0, 0));
    SettingsBase settings = Open();
    settings.Set("flag", true);
    settings.Set("third", 1.f / 3);
    // The file keeps whole seconds, so the 900 ms are gone after reopening and the value equals
    // the plain moment again.
    settings.Set("moment", moment + TimeSpan::FromMilliseconds(900));
    settings.Set("span", TimeSpan(23, 59, 0));
    settings.Set("place", FileLocation::UserFolder);
    // Holds the column separator, a quote and outer spaces, so it must be quoted and its quote
    // doubled. The open settings return it unchanged, while a reopened file gives it trimmed, even
    // though the spaces stood inside the quotes.
    settings.Set<QString>("text", " //ü\"== ");
    // A setting may bear the name of the header row's first cell. It must get a row of its own and
    // leave the header alone.
    settings.Set("key", 1);
    EXPECT_EQ(Files::Read(path),
        "key=value\nflag=True\nthird=0.3333333\nmoment=12/31/2024 13:05:09 +01:00\nspan=23:59:00\n"
        "place=UserFolder\ntext=\" //ü\"\"== \"\nkey=1\n");
    EXPECT_EQ(settings.Get<QString>("text", ""), " //ü\"== ");
    // Text that these settings have stored themselves is refused as a number, unlike unreadable
    // text found in the file, which yields the default.
    EXPECT_THROW(settings.Get("text", 0), InvalidOperationException);

    SettingsBase reopened = Open();
    EXPECT_TRUE(reopened.Get("flag", false));
    EXPECT_EQ(reopened.Get("moment", DateTimeOffset()), moment);
    EXPECT_EQ(reopened.Get("span", TimeSpan()), TimeSpan(23, 59, 0));
    EXPECT_EQ(reopened.Get("place", FileLocation::Project), FileLocation::UserFolder);
    EXPECT_EQ(reopened.Get<QString>("text", ""), "//ü\"==");
    EXPECT_EQ(reopened.Get("key", 0), 1);
}

TEST_F(SettingsBaseTest, OnlyAChangeSavesAndBroadcasts)
{
    SettingsBase settings = Open();
    EXPECT_TRUE(settings.Set("a", 1));
    // With the file gone, a needless save would show by bringing it back.
    Files::Delete(path);
    EXPECT_FALSE(settings.Set("a", 1));
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_TRUE(settings.Set("a", 2));
    EXPECT_THAT(changes, ElementsAre("a = 1", "a = 2"));
}

TEST_F(SettingsBaseTest, ReadingWhatIsMissingOrUnreadableWritesTheDefaultOnce)
{
    Files::Write(path, "key=value\nbad=abc\n");
    SettingsBase settings = Open();
    EXPECT_EQ(settings.Get("bad", 5), 5);
    EXPECT_EQ(settings.Get("new", 6), 6);
    // The first read stored 6, so the second default, 7, has no effect. Reads that store a default
    // broadcast like a Set, but the warning comes for the missing row and not for the unreadable
    // one.
    EXPECT_EQ(settings.Get("new", 7), 6);
    EXPECT_EQ(Files::Read(path), "key=value\nbad=5\nnew=6\n");
    EXPECT_THAT(changes, ElementsAre("bad = 5", "new = 6"));
    EXPECT_THAT(TakeLog(LogType::Warning),
        ElementsAre("<color=grey>SettingsBase</color> data with column id 'value' and row id new not found... "
                    "adding it with value '6'"));
}

TEST_F(SettingsBaseTest, PackagedTablesAreSharedAndNotWrittenByReading)
{
    SettingsBase settings = Open(FileLocation::Project);
    EXPECT_EQ(settings.Get("a", 5), 5);
    // Without a user file the fallback resolves to the packaged table, and both locations must
    // give the same object, not a copy. Once the user file exists, further down, the fallback
    // reads that instead.
    EXPECT_EQ(&Open(FileLocation::UserFolderProjectFallback).Table(), &settings.Table());
    EXPECT_THAT(Files::List(DataFolder::Path()), IsEmpty());
    EXPECT_THAT(TakeLog(LogType::Error),
        ElementsAre("<color=grey>DataAccess</color> No table found at path 'test'... creating new one.",
            "<color=grey>SettingsBase</color> Could not interpret setting 'value' of 'a' - returning default value "
            "'5'"));

    Files::Write(path, "key=value\na=1\n");
    EXPECT_EQ(Open(FileLocation::UserFolderProjectFallback).Get("a", 5), 1);
    EXPECT_THROW(Open(static_cast<FileLocation>(3)), NotImplementedException);
}

TEST_F(SettingsBaseTest, AFileWithoutItsHeaderRowCountsAsMissing)
{
    // Nothing in the file, rows without a header, a header lacking the key column, and raw bytes.
    // The last needs its length of 4 given, since a zero byte would otherwise end the string.
    const QByteArray contents[] = {"", "a=1\nb=2\n", "value\na=1\n", QByteArray("\xFF\0\"\x80", 4)};
    for (const QByteArray& content : contents) {
        Files::Write(path, content);
        SettingsBase settings = Open();
        EXPECT_EQ(TakeLog(LogType::Warning).filter("has no header row").size(), 1);
        settings.Set("c", 3);
        // The old rows are not carried over: the file is started afresh from the header.
        EXPECT_EQ(Files::Read(path), "key=value\nc=3\n");
    }
}

TEST_F(SettingsBaseTest, AMissingColumnIsAddedAndThenHoldsTheValues)
{
    // The new column takes index 2, just where "stray" stands beyond the headers. That cell must
    // be dropped, or it would turn into the value of "old".
    Files::Write(path, "key=val\nold=1=stray");
    Open().Set("new", 2);
    EXPECT_EQ(Files::Read(path), "key=val=value\nold=1=\nnew==2\n");
    EXPECT_EQ(Open().Get("new", 0), 2);
}

TEST_F(SettingsBaseTest, AFailedSaveIsTakenBackSoThatItCanBeTriedAgain)
{
    SettingsBase settings = Open();
    settings.Set("a", 1);
    // A save goes through this temporary path, so a folder in its place makes every save fail
    // while the real file stays readable.
    Files::CreateFolder(path + ".tmp");
    EXPECT_THROW(settings.Set("a", 2), IOException);
    EXPECT_THROW(settings.Set("b", 3), IOException);
    EXPECT_EQ(settings.Get("a", 0), 1);
    // A read that would write its default still gives it.
    EXPECT_EQ(settings.Get("c", 4), 4);
    EXPECT_EQ(Files::Read(path), "key=value\na=1\n");

    Files::DeleteFolder(path + ".tmp");
    // Returns true because the failed attempt was rolled back to 1. Had 2 been kept in memory,
    // this would count as no change and never reach the file.
    EXPECT_TRUE(settings.Set("a", 2));
    EXPECT_EQ(Files::Read(path), "key=value\na=2\n");
    EXPECT_THAT(changes, ElementsAre("a = 1", "a = 2"));
}

TEST_F(SettingsBaseTest, AProcessKilledWhileSavingLeavesAWholeFile)
{
    // The large cell makes a save last long enough to be hit, and its single letter tells which of
    // the two versions is found.
    const auto version = [](char letter) { return "key\tvalue\nanswers\t" + QByteArray(200'000, letter) + '\n'; };
    const Table tables[] = {{QString(version('a')), path}, {QString(version('b')), path}};
    tables[0].Save();

    int interruptedSaves = 0;
    // Runs 100 rounds, and goes on up to 5000 only while no kill has yet fallen inside a save.
    for (int round = 0; round < 100 || (interruptedSaves == 0 && round < 5000); ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Only the child enters this loop, and it leaves it by the kill or by _exit, which skips
        // destructors and exit handlers that belong to the parent's test run.
        for (int save = 1; saver == 0; ++save) {
            Guarded([&] { tables[save % 2].Save(); });
            if (save == 10'000)
                _exit(0);
        }
        // Not a wait for anything: it moves the moment of the kill through the steps of a save.
        QThread::usleep(round % 100 * 150);
        kill(saver, SIGKILL);
        // Reaps the child and makes sure that it has stopped writing before the file is read.
        waitpid(saver, nullptr, 0);

        const QByteArray found = Files::Read(path);
        ASSERT_TRUE(found == version('a') || found == version('b')) << "round " << round << ", size " << found.size();
        // A temporary file left behind shows that the kill came before the save was complete. It
        // may be counted again in later rounds, which does no harm as the count must merely exceed
        // zero.
        interruptedSaves += Files::Exists(path + ".tmp");
    }
    EXPECT_GT(interruptedSaves, 0);
    // A save must also cope with a leftover temporary file and leave nothing but the table behind.
    tables[0].Save();
    EXPECT_THAT(Files::List(DataFolder::Path()), ElementsAre(path));
}

}
}
