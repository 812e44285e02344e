#include "host/app/Application.h"
#include "host/files/Files.h"
#include "support/journey/Journey.h"

#include <QTimer>

namespace Quorvane::Veltaro {
namespace {

class ExitStatusTest : public Journey {
protected:
    /// As "Close the app" does, and like the window's own close, this ends the loop with 0.
    int QuitAndRun()
    {
        QTimer::singleShot(0, [] { Application::Quit(); });
        return app->Run();
    }
};

TEST_F(ExitStatusTest, AnAppThatCouldNotStartEndsAsAFailureAndOneThatStartedAsASuccess)
{
    // Nobody, root neither, can make a folder inside a regular file.
    const QString file = temporaryFolder.filePath("file");
    Files::Write(file, "x");
    options.dataFolder = file + "/data";
    Launch();
    robot->WaitFor("text_data_folder_unwritable");
    EXPECT_EQ(QuitAndRun(), EXIT_FAILURE);

    options.dataFolder = temporaryFolder.filePath("data");
    StartUp();
    EXPECT_EQ(QuitAndRun(), EXIT_SUCCESS);
}

}
}
