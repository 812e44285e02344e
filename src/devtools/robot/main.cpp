/*
 * Runs the app with a robot at its controls until the participant has nothing left to do. main
 * declares the options, and TakePart reads them, builds the session, the app, the robot and the
 * participant in that order, starts the app and plays. Each of these is built on what comes before
 * it, and they are destroyed in reverse.
 */
#include "devtools/robot/Journal.h"
#include "devtools/robot/Participant.h"
#include "host/values/Random.h"
#include "main/AppShell.h"
#include "main/DesktopSession.h"

#include <iostream>

using namespace Quorvane;
using namespace Quorvane::Veltaro;

namespace {

Credentials ReadCredentials(const CommandLine& line)
{
    const auto login = line.Text("login");
    const auto password = line.Text("password");
    if (!login || !password)
        throw UsageException("--login and --password are required.");
    return {*login, *password};
}

RobotOptions ReadRobotOptions(const CommandLine& line)
{
    RobotOptions options{.speed = line.Number("speed", 0.1, 1000).value_or(1)};
    options.realSecondsLimit = line.Number("patience", 10, 24 * 3600).value_or(options.realSecondsLimit);
    // Patience is counted in real time, so a slowed clock needs more of it: at speed 0.5, 120
    // seconds become 240. The minimum with 1 leaves it unchanged at higher speeds.
    options.realSecondsLimit /= std::min(*options.speed, 1.0);
    if (const auto folder = line.Text("screenshots"))
        options.picturePrefix = *folder + '/';
    options.reportFault = [](const QString& fault) {
        std::cerr << "veltaro-robot: " << fault.toStdString() << std::endl;
    };
    return options;
}

int TakePart(const CommandLine& line, char* program)
{
    // All options but the journal's path and the double tap are read before the session exists, so
    // a usage error ends the run before anything is built.
    const AppOptions appOptions = AppOptions::Read(line);
    const RobotOptions robotOptions = ReadRobotOptions(line);
    const unsigned seed = line.Integer("seed", 0, std::numeric_limits<int>::max()).value_or(1);
    const Credentials credentials = ReadCredentials(line);

    const DesktopSession session(program);
    AppShell app(appOptions);
    Robot robot(app.Window(), robotOptions);
    Participant participant(robot, credentials, seed);
    participant.SetTapsPerAnswer(line.Has("double-tap") ? 2 : 1);
    // The app's own random numbers get the participant's seed too, before Start can draw any.
    Random::Seed(seed);
    app.Start();
    std::optional<Journal> journal;
    if (const auto path = line.Text("journal"))
        journal.emplace(*path);
    try {
        participant.PlayToTheEnd();
    } catch (const RobotStuck& stuck) {
        // Thrown anew with the place of the picture added. The catch sits inside this function
        // because the robot and the app must still be alive to save it.
        throw RobotStuck("Stuck. " + stuck.Message() + ". See " + robot.Eyes().SavePicture("stuck"));
    }
    return EXIT_SUCCESS;
}

}

int main(int argc, char** argv)
{
    CommandLine line("veltaro-robot",
        "Veltaro with a scripted participant. It exits with 0 when the account has no assignment left and all\n"
        "answers are sent, and with 1 when it is stuck.");
    AppOptions::Declare(line);
    line.AddOption("login", "NAME", "The account to take part with.");
    line.AddOption("password", "TEXT", "Its password.");
    line.AddOption("speed", "N", "Run the app's clock up to N times as fast. Network time-outs stay real.");
    line.AddOption("patience", "SECONDS",
        "Wait this long, in real time, for a screen to change before giving up as stuck. The default is 120.");
    line.AddOption("seed", "N", "Decides the participant's choices. The default is 1.");
    line.AddOption("double-tap", "", "Answer each trial with two taps, 80 ms apart.");
    line.AddOption("journal", "FILE", "Append a line for each answer as soon as the app has stored it.");
    line.AddOption("screenshots", "DIR", "Save a picture of each new screen.");
    return line.Run(argc, argv, [&] { return TakePart(line, argv[0]); });
}
