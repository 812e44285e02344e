/*
 * Keeps a table of named scenes and opens them in one of two ways. Open prepares the app according
 * to what the entry needs and then has its build action run, at once or when the start-up is done.
 * Load does no such preparation: it clears the foreground and hands the name and the action to the
 * scene system, so the app must already have what the scene uses.
 */
#include "devtools/scenes/DeveloperScenes.h"

#include "app/settings/Settings.h"
#include "devtools/scenes/LayoutTester.h"
#include "devtools/scenes/ShapeMatchByPoiTester.h"
#include "devtools/scenes/exercises/DummyExercise.h"
#include "devtools/scenes/exercises/ExerciseFlow.h"
#include "devtools/scenes/exercises/ExerciseTester.h"
#include "devtools/scenes/exercises/InformationStepTests.h"
#include "devtools/scenes/exercises/ManualTests.h"
#include "devtools/scenes/exercises/QuestionTester.h"
#include "devtools/scenes/exercises/TestSceneLauncherObserver.h"
#include "devtools/scenes/helpers/Example.h"
#include "devtools/scenes/helpers/PopupTest.h"
#include "devtools/scenes/helpers/SmallHelpers.h"
#include "foundation/extensions/ComponentExtensions.h"
#include "host/files/DataFolder.h"
#include "host/scene/Scene.h"
#include "main/Observers.h"
#include "rest/client/ApiClient.h"
#include "screens/flow/AppFlowObserver.h"
#include "screens/flow/AuthenticationObserver.h"
#include "screens/flow/network/NetworkCommunicationObserver.h"
#include "screens/home/welcome/WelcomeScreenObserver.h"
#include "ui/framework/layers/LayoutManager.h"

namespace Quorvane::Veltaro::DeveloperScenes {
namespace {

constexpr auto& Layers = Globals::Tags::LayoutParent;

/// A scene of one object with this component.
template <class T, class... Args>
Action With(Args... args)
{
    // The arguments are captured by value, so the action holds its own copies and can be run again
    // each time its scene is loaded.
    return [=] { SceneObject::Create(ShortTypeName(typeid(T)))->AddComponent<T>(args...); };
}

std::vector<Entry> MakeEntries()
{
    using enum Needs;
    std::vector<Entry> scenes{
        {Launcher, Backend, [] { TestSceneLauncherObserver::Instance().ShowLauncher(); }},
        {"exercise-tester", Backend, With<ExerciseTester>()},
        {"exercise-flow", Backend, With<ExerciseFlow>()},
        {"question-tester", Backend, With<QuestionTester>()},
        {"information-pages", Backend, With<DummyExercise>(&InformationStepTests::Create, false)},
        {"shape-matching", Screens, With<ShapeMatchByPoiTester>()},
        {"popups", Screens, With<PopupTest>()},
        {"key-files", Screens, With<Example>()},
        {"screenshot", Screens, &CaptureScreenShot::BuildScene},
        {"attention", Screens, &Attention::BuildScene},
        {"follow-mouse", Screens, &FollowMouse::BuildScene},
        {"crash-report", Screens, &CrashReportTester::BuildScene},
        {"layout-text-question", Screens, With<LayoutTester>(&LayoutTester::TestInputField)},
        {"layout-question-header", Screens, With<LayoutTester>(&LayoutTester::TestSingleChoiceQuestion)},
        {"layout-multiple-choice", Screens, With<LayoutTester>(&LayoutTester::TestMultipleChoiceLayout)},
        {"layout-login-choice", Screens, With<LayoutTester>(&LayoutTester::TestButtonHeader)},
        {"layout-welcome", Screens, With<LayoutTester>(&LayoutTester::CreateWelcomeLayout)},
        {"layout-contact", Screens, With<LayoutTester>(&LayoutTester::TestContactSlider)},
        {"layout-email", Screens, With<LayoutTester>(&LayoutTester::EmailScreen)},
    };
    // Each manual test becomes an entry of its own, with "paradigm-" before its name. The true
    // makes DummyExercise announce its loading progress, which "information-pages" above does
    // without.
    for (const auto& [name, create] : ManualTests::All())
        scenes.push_back({"paradigm-" + name, Backend, With<DummyExercise>(create, true)});
    return scenes;
}

void BringUpScreens()
{
    Settings::Initialize();
    Api::Swagger::Initialize(Api::ApiEnvironment::Testing);
    NetworkCommunicationObserver::EnsureInstance();
    Observers::Create();
    // AppShell::Start is not called on this path, so the foreground layer is given its back
    // transition here.
    LayoutManager::GetLayer(Layers.ForegroundLayout)->SetNavigateBackTransition(Transition::BackTransition());
}

void BringUpExercises(AppShell& app, Action onStarted)
{
    // The observers switched off below are reached through their instances, so this start has to
    // come first.
    app.Start({.isTestScene = true});
    // These would lead to the login or the home page.
    AuthenticationObserver::Instance().SetEnabled(false);
    AppFlowObserver::Instance().SetEnabled(false);
    WelcomeScreenObserver::Instance().SetEnabled(false);
    TestSceneLauncherObserver::EnsureInstance();

    // Marks what is under the root at this point, so that a later Load does not take it down. This
    // has to happen before the scene is built, or the scene's own objects would be kept as well.
    for (SceneObject* object : Scene::Root().Children())
        object->SetSurvivesSceneLoads(true);
    const auto hasStarted = [] { return Settings::NonPersistent().AppState() != AppState::AppInitialization; };
    // The build action is held back until the app state has left AppInitialization, so that no
    // scene is built in the middle of the start-up.
    WaitAndDo(&Bootstrap::Instance(), NextFrame(), hasStarted, std::move(onStarted));
}

}

const std::vector<Entry>& All()
{
    // Made on the first call and then kept unchanged, so the references that Find hands out stay
    // valid until the program ends.
    static const std::vector<Entry> scenes = MakeEntries();
    return scenes;
}

const Entry& Find(const QString& name)
{
    // Names are compared whole and with regard to case. The first match wins, so an entry that
    // repeats an earlier name could not be reached.
    const auto found = std::ranges::find(All(), name, &Entry::name);
    if (found == All().end())
        throw UsageException(Format("There is no scene '{0}'. --list names them.", name));
    return *found;
}

void Open(const Entry& scene, AppShell& app)
{
    // The build action is passed on instead of being called here, because the start-up may still
    // be under way when BringUpExercises returns.
    if (scene.needs == Needs::Backend)
        return BringUpExercises(app, scene.build);
    BringUpScreens();
    scene.build();
}

void Load(const Entry& scene)
{
    // The old screen and its history go first, so that navigating back in the new scene does not
    // lead to a screen of the old one. The entry's needs are not looked at here.
    LayoutManager::Close(Layers.ForegroundLayout);
    LayoutManager::ClearNavigationHistory(false, Layers.ForegroundLayout);
    Scene::Load(scene.name, scene.build);
}

void LoadExerciseTestScene(Action onLoaded)
{
    // An empty action is replaced by one that does nothing, so that Load gets something it can
    // call. The entry is a temporary and is gone once Load returns.
    Load({"exercise-test", Needs::Backend, onLoaded ? onLoaded : [] {}});
}

AppOptions Isolated(AppOptions options)
{
    // A server or folder that the caller has set is kept. Otherwise the folder gets a suffix: a
    // path that ends in "data" becomes one that ends in "data-scenes", beside the usual folder and
    // not inside it.
    if (!options.server)
        options.server = QUrl(Api::ApiClient::PlaceholderBasePath);
    if (!options.dataFolder)
        options.dataFolder = DataFolder::Path() + "-scenes";
    return options;
}

}
