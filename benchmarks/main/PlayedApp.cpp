#include "Figure.h"
#include "Readings.h"
#include "WorkMeter.h"
#include "app/events/ExerciseEvents.h"
#include "app/settings/Settings.h"
#include "devtools/robot/Participant.h"
#include "foundation/events/EventManager.h"
#include "main/AppShell.h"

using namespace Quorvane;
using namespace Quorvane::Veltaro;

namespace {

/// As fast as the window still paints most of what moves.
constexpr double Speed = 20;

bool IsIn(AppState state)
{
    return Settings::NonPersistent().AppState() == state;
}

void PlayAssignments(Participant& participant, int count)
{
    const Tracked listener;
    GetEventManager<ExerciseEvents>().AddListener(ExerciseEvents::ExerciseOver, &listener, [&count] { --count; });
    participant.PlayUntil("the home screen", [&count] { return count == 0 && IsIn(AppState::WelcomeScreen); });
    participant.Hands().LetTimePass(2);
}

}

/// The app in the hands of the robot, through the first ten assignments of the demo study. It stays logged in.
int main(int argc, char** argv)
{
    CommandLine line("played-app", "Veltaro, through ten assignments.");
    AppOptions::Declare(line);
    return line.Run(argc, argv, [&] {
        // As in the app, which compiles its templates anew at each start and keeps no files of them.
        qputenv("QML_DISABLE_DISK_CACHE", "1");
        WorkMeter meter(argc, argv);
        AppShell app(AppOptions::Read(line));
        Robot robot(app.Window(), {.speed = Speed});
        Participant participant(robot, {"demo", "Demo-1234"}, 1);
        app.Start();
        meter.Watch(app.Window(), [] { return IsIn(AppState::DoingExercise); });

        PlayAssignments(participant, 2);
        Readings::PrintMemory("memory-after-two");
        PlayAssignments(participant, 8);
        Readings::PrintMemory("memory-after-ten");
        Readings::Print("peak-memory", Readings::PeakMemory());
        Readings::Print("frame-work", Percentile(meter.Frames(), 99));
        return EXIT_SUCCESS;
    });
}
