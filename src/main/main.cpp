/*
 * Declares the options, then reads them and runs the app inside the command line's callback, whose
 * result becomes the exit status.
 */
#include "main/AppShell.h"
#include "main/DesktopSession.h"

using namespace Quorvane;
using namespace Quorvane::Veltaro;

int main(int argc, char** argv)
{
    CommandLine line("veltaro", "The app for participants of remote cognitive studies.");
    AppOptions::Declare(line);
    return line.Run(argc, argv, [&] {
        const AppOptions options = AppOptions::Read(line);
        // Made before the shell and so destroyed after it, which keeps Qt's application object
        // alive throughout.
        const DesktopSession session(argv[0]);
        AppShell app(options);
        app.Start();
        return app.Run();
    });
}
