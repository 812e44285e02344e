/*
 * Runs the launcher page and the exercises started from it. Start loads the test scene, logs in as
 * the subject, checks that the assignment can be fetched, refreshes the user data and then
 * broadcasts the request to start. Whether the exercise ends, is cancelled or fails to load, the
 * way leads back to the launcher, and the text kept in between fills its field again.
 */
#include "devtools/scenes/exercises/TestSceneLauncherObserver.h"

#include "devtools/scenes/LoadSceneButtonAction.h"
#include "devtools/scenes/ToolPage.h"
#include "devtools/scenes/exercises/SceneLogin.h"
#include "exercise/model/ExerciseDefinition.h"
#include "host/values/NumberText.h"
#include "rest/endpoints/sessions/AssignmentsApi.h"
#include "screens/flow/FormPage.h"
#include "screens/flow/UserDataHelper.h"

namespace Quorvane::Veltaro {

void TestSceneLauncherObserver::Initialize()
{
    using Self = TestSceneLauncherObserver;
    ListenTo(ExerciseEvents::ExerciseCompleted, &Self::ReturnToLauncherScene);
    ListenTo(ExerciseEvents::ExerciseCancelled, &Self::ReturnToLauncherScene);
    // The launcher stands in for the home page, and for the flow that tidies up on the way there.
    ListenTo(AppCycleEvents::RequestWelcomeScreen, &Self::ReturnToLauncherScene);
    ListenTo(ExerciseEvents::ExerciseOver, [] { ExerciseDefinition::ClearCurrentExercise(); });
}

void TestSceneLauncherObserver::ShowLauncher()
{
    const auto page = ShowScreen<ToolPage>("Launcher", "Runs an assignment as the test subject.");
    // Takes the kept text out while reading it, so it is offered once and the next visit starts
    // with an empty field.
    const ContentDataPtr field = page->AddField("Assignment ID", std::exchange(_input, {}));
    page->AddButton("Start", Bind(this, [this, field] { StartExercise(FormPage::TextOf(*field)); }));
    page->AddSecondaryHeader("Other scenes");
    for (const DeveloperScenes::Entry& scene : DeveloperScenes::All()) {
        // Lists the scenes that need the backend, except the launcher itself, which is already
        // open.
        if (scene.needs == DeveloperScenes::Needs::Backend && scene.name != DeveloperScenes::Launcher)
            page->AddButton(scene.name, LoadSceneButtonAction{scene.name}, ButtonStyle::Secondary);
    }
}

void TestSceneLauncherObserver::StartExercise(const QString& input)
{
    if (const auto id = ParseInteger<int>(input))
        StartRoutine(StartExerciseRoutine(input, *id));
}

// Takes the text by value, since it is still needed after the waits, when the caller's string may
// be gone.
Routine TestSceneLauncherObserver::StartExerciseRoutine(QString input, int id)
{
    DeveloperScenes::LoadExerciseTestScene();
    co_await NextFrame();
    // The failed login already leads back to the launcher, so only the entry has to be kept.
    if (!SceneLogin::AsSubject()) {
        _input = input;
        co_return;
    }
    const auto assignment = Api::Swagger::AssignmentsApi().ApiV1AssignmentsByIdGetYield(id);
    co_await assignment;
    if (assignment->CallFailed()) {
        // For the entry 12, the field then reads "12 is invalid".
        _input = input + " is invalid";
        co_return ReturnToLauncherScene();
    }
    // The run activates the subject's next session, which the user data name. Without one, it reports the failure.
    const Action start = Bind(
        this, [this, id] { Broadcast(this, ExerciseEvents::StartExerciseRequested, ExerciseRequestArgs(id, false)); });
    // The same action is passed three times, so the start does not depend on which of the
    // callbacks is used.
    UserDataHelper::UpdateUserData(false, start, start, start);
}

void TestSceneLauncherObserver::ReturnToLauncherScene()
{
    LoadSceneButtonAction::LoadScene(DeveloperScenes::Launcher);
}

}
