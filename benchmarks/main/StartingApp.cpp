#include "Readings.h"
#include "app/settings/Settings.h"
#include "host/frames/FrameLoop.h"
#include "main/AppShell.h"
#include "main/DesktopSession.h"

using namespace Quorvane;
using namespace Quorvane::Veltaro;

/// Starts as the app does, and ends with the frame that creates the home screen. With --idle it stays there, untouched,
/// and tells the share of a core that it took meanwhile.
int main(int argc, char** argv)
{
    CommandLine line("starting-app", "Veltaro, up to its home screen.");
    AppOptions::Declare(line);
    line.AddOption("idle", "SECONDS", "Then stay at the home screen that long, and tell the share of a core it took.");
    return line.Run(argc, argv, [&] {
        const AppOptions options = AppOptions::Read(line);
        const std::optional<double> idleSeconds = line.Number("idle", 1, 3600);
        const DesktopSession session(argv[0]);
        AppShell app(options);
        Readings::PrintFirstFrameOf(app.Window());
        app.Start();
        FrameLoop::FrameEnded().Connect(Owner::Forever(), [idleSeconds, isHome = false]() mutable {
            if (isHome || Settings::NonPersistent().AppState() != AppState::WelcomeScreen)
                return;
            isHome = true;
            Readings::Print("home", Readings::Now());
            if (idleSeconds)
                Readings::PrintIdleShare(*idleSeconds);
            else
                QCoreApplication::exit();
        });
        return app.Run();
    });
}
