/*
 * Command line program that lists the developer scenes or opens one by name. main declares the
 * options and passes the parsed line to List or Open. Open settles the options and the scene
 * first, then sets up the session, the config folder and the app, and its result is the app's own
 * exit code.
 */
#include "devtools/scenes/DeveloperScenes.h"
#include "host/files/DataFolder.h"
#include "main/DesktopSession.h"

#include <iostream>

using namespace Quorvane;
using namespace Quorvane::Veltaro;

namespace {

int List()
{
    for (const DeveloperScenes::Entry& scene : DeveloperScenes::All())
        std::cout << scene.name.toStdString() << '\n';
    return EXIT_SUCCESS;
}

int Open(const CommandLine& line, char* program)
{
    const AppOptions options = AppOptions::Read(line);
    if (!line.Argument())
        throw UsageException("Name a scene. --list names them.");
    const DeveloperScenes::Entry& scene = DeveloperScenes::Find(*line.Argument());

    const DesktopSession session(program);
    // A scene may reset the key store, without whose key the app could not read its own files.
    ConfigFolder::Set(ConfigFolder::Path() + "-scenes");
    // Built after the switch of the config folder, so that what the app reads from there comes
    // from the "-scenes" folder.
    AppShell app(DeveloperScenes::Isolated(options));
    DeveloperScenes::Open(scene, app);
    return app.Run();
}

}

int main(int argc, char** argv)
{
    CommandLine line("veltaro-scenes",
        "Opens one of Veltaro's developer scenes. They have a data folder of their own, and without --server they\n"
        "speak only to this machine.");
    AppOptions::Declare(line);
    line.AddOption("list", {}, "Print the names of the scenes.");
    line.AddArgument("SCENE", "The scene to open.");
    return line.Run(argc, argv, [&] { return line.Has("list") ? List() : Open(line, argv[0]); });
}
