/*
 * Checks that writing creates missing folders and replaces old content, that deleting a missing
 * file passes quietly, and that failures throw without leaving stray files.
 */
#include "host/files/Files.h"

#include "host/core/Exception.h"
#include "host/files/DataFolder.h"
#include "support/HostTest.h"

namespace Quorvane {
namespace {

using FilesTest = HostTest;
using testing::ElementsAre;

TEST_F(FilesTest, WritingCreatesFoldersReplacesAndLeavesNothingElse)
{
    const QString path = DataFolder::Path("a/b.txt");
    Files::Write(path, "a longer text");
    // The second text is shorter, so a remainder of the first would show.
    Files::Write(path, "new");
    EXPECT_EQ(Files::Read(path), "new");
    EXPECT_THAT(Files::List(temporaryFolder.path()), ElementsAre(path));

    Files::Delete(path);
    Files::Delete(path);
    EXPECT_THROW(Files::Read(path), IOException);
}

TEST_F(FilesTest, AFailedWriteRaisesAndLeavesNoTemporaryFile)
{
    const QString inner = DataFolder::Path("taken/inner");
    Files::Write(inner, "kept");
    // Here the target is a folder, and in the next line its parent is a file.
    EXPECT_THROW(Files::Write(DataFolder::Path("taken"), "x"), IOException);
    EXPECT_THROW(Files::Write(inner + "/below", "x"), IOException);
    EXPECT_THAT(Files::List(DataFolder::Path()), ElementsAre(inner));
}

}
}
