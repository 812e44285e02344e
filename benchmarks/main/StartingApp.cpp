#include "Readings.h"
#include "app/settings/Settings.h"
#include "host/frames/FrameLoop.h"
#include "main/AppShell.h"
#include "main/DesktopSession.h"

using namespace Quorvane;
using namespace Quorvane::Veltaro;

/// Starts as the app does, and ends with the frame that creates the home screen.
int main(int argc, char** argv)
{
    CommandLine line("starting-app", "Veltaro, up to its home screen.");
    AppOptions::Declare(line);
    return line.Run(argc, argv, [&] {
        const AppOptions options = AppOptions::Read(line);
        const DesktopSession session(argv[0]);
        AppShell app(options);
        Readings::PrintFirstFrameOf(app.Window());
        app.Start();
        FrameLoop::FrameEnded().Connect(Owner::Forever(), [] {
            if (Settings::NonPersistent().AppState() == AppState::WelcomeScreen) {
                Readings::Print("home", Readings::Now());
                QCoreApplication::exit();
            }
        });
        return app.Run();
    });
}
