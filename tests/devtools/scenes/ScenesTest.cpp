#include "app/device/ZubPrefs.h"
#include "app/settings/Settings.h"
#include "devtools/robot/driver/Reach.h"
#include "devtools/scenes/DeveloperScenes.h"
#include "devtools/scenes/exercises/QuestionTester.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/ParadigmData.h"
#include "host/fields/InputField.h"
#include "host/files/DataFolder.h"
#include "host/scene/Scene.h"
#include "support/journey/Journey.h"
#include "ui/kit/drawing/UiLineDrawer.h"
#include "ui/kit/drawing/UiShapeController.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>

namespace Quorvane::Veltaro {
namespace {

using testing::IsEmpty;

// The exit status of one run and its two streams, split into lines that aren't empty.
struct Outcome {
    int status;
    QStringList output;
    QStringList errors;
};

Outcome RunProgram(const QStringList& arguments)
{
    QProcess program;
    program.start(SCENES_PROGRAM, arguments);
    // Fails the test after 120 seconds, but doesn't end it, so the output read so far still shows
    // up in the checks of the caller.
    EXPECT_TRUE(program.waitForFinished(120'000));
    // The program ends its last line with a line break, too. Dropping empty parts makes "a\nb\n"
    // two lines rather than three, so that the callers can compare lists and count lines.
    const auto lines = [](const QString& text) { return text.split('\n', Qt::SkipEmptyParts); };
    return {program.exitCode(), lines(program.readAllStandardOutput()), lines(program.readAllStandardError())};
}

class ScenesTest : public Journey {
protected:
    // Runs before the body of each test, so the accounts are exported before a scene is opened.
    ScenesTest() { server.ExportTestAccounts(); }

    // Opens a window and the scene by its name. It may be called several times in one test, as
    // some do to come back to a scene or to go on to the next one.
    void Open(const QString& name)
    {
        OpenWindow();
        DeveloperScenes::Open(DeveloperScenes::Find(name), *app);
        robot->WaitUntil("the first screen", [] {
            // There may be no top screen yet while the scene loads, so the pointer is checked
            // before its layer. A screen without texts doesn't count as open, because the callers
            // read its texts right away.
            const auto top = OpenScreen::Top();
            return top && top->layer != "Loading" && !top->Texts().isEmpty();
        });
        robot->Settle();
    }

    // Input fields are told apart by their order on the screen, counted from 0. In the exercise
    // tester, for example, 0 is the name and 1 the password, so a new field in front of them would
    // shift both.
    static Target Field(size_t index = 0) { return Target::With<InputField>().Nth(index); }
    // The field must be on the screen, because the result of `Find` is used without a check.
    // Callers that wait for a field ask `Robot::Sees` first.
    static QString TextIn(const Target& field) { return field.Find()->GetComponent<InputField>()->Text(); }

    // Fills one field and then taps the button. A form with two fields needs a `Fill` for the
    // first one before this.
    void Enter(const Target& field, const QString& text, const Target& button)
    {
        robot->Fill(field, text);
        robot->Tap(button);
    }

    // Follows a run from its start until the launcher is back. The wait for "Start" to go makes
    // sure that the run has begun, since the tap that starts it may not have taken effect yet. The
    // last wait is for the exercise itself, so that the next step doesn't meet one that is still
    // current.
    void PlayBackToTheLauncher()
    {
        robot->WaitUntilGone("Start");
        participant->PlayUntil("Launcher");
        robot->WaitUntil("the end of the exercise", [] { return !ExerciseDefinition::Current(); });
    }

    /// At these shares of the drawing surface.
    void Draw(std::initializer_list<Vector2> shares)
    {
        // The surface has to be on the screen before shares can be turned into points. A share of
        // {0.5, 0.2} means half of its width and a fifth of its height, so the strokes don't
        // depend on the size of the window.
        const SceneObject& surface = robot->WaitFor(Target::With<UiLineDrawer>());
        std::vector<Vector2> points;
        for (const Vector2 share : shares)
            points.push_back(Reach::PointOf(surface, share));
        robot->Stroke(points);
    }

    // One stroke with two legs: along x = 0.3 from 0.8 to 0.2, then along y = 0.2 from 0.3 to 0.7.
    // The tests set it against a straight line, which has no corner.
    void DrawCorner() { Draw({{0.3f, 0.8f}, {0.3f, 0.6f}, {0.3f, 0.4f}, {0.3f, 0.2f}, {0.5f, 0.2f}, {0.7f, 0.2f}}); }
};

// Keeps the order of the scene list, which the comparison with the program's own listing relies
// on.
QStringList SceneNames()
{
    QStringList names;
    for (const DeveloperScenes::Entry& scene : DeveloperScenes::All())
        names += scene.name;
    return names;
}

/// A text of each scene's first screen, so that a scene that fails into a popup or another screen is told apart.
QString FirstText(const QString& scene)
{
    // A new scene needs an entry here. Until then it gets the text for a new scene from below, and
    // its run of the parameterized test fails unless the scene happens to show just that.
    static const std::map<QString, QString> texts{{"launcher", "Runs an assignment as the test subject."},
        {"exercise-tester", "Exercise tester"}, {"exercise-flow", "When were your eyes last tested?"},
        {"question-tester", "Which Color do you prefer?"}, {"information-pages", "Lorem Ipsum"},
        {"shape-matching", "Draw the source"}, {"popups", "Long Text test"}, {"key-files", "Key to store"},
        {"screenshot", "F12 saves this window as screenshot.png in the data folder."}, {"attention", "Hidden notice"},
        {"follow-mouse", "Follow the mouse"}, {"crash-report", "Crash reports"},
        {"layout-text-question", "Just type something..."}, {"layout-question-header", "What question?"},
        {"layout-multiple-choice", "Wie kann ich meine Gedächtnisleistung verbessern?"},
        {"layout-login-choice", "I was invited to a study"},
        {"layout-welcome", "We do not know yet when your next task begins."},
        {"layout-contact", "Dr. Erika Mustermann"}, {"layout-email", "Shall we keep you informed?"},
        {"paradigm-digit-symbol", "Numbers and symbols"}, {"paradigm-face-name-learning", "You will meet 6 people."},
        {"paradigm-face-name-retrieval", "Now you see the faces again, in 6 rounds."},
        {"paradigm-fade-learning", "You will see 4 pictures, one after the other."},
        {"paradigm-fade-retrieval", "You will see 6 pictures."},
        {"paradigm-completion-learning", "You will see 3 rooms, each with two objects in it."},
        {"paradigm-completion-retrieval", "You will see 3 rooms from the first part of this task again"},
        {"paradigm-separation-learning", "Spot the change"},
        {"paradigm-separation-retrieval", "You will see 5 pictures."},
        {"paradigm-vision-test", "You will see 3 pairs of pictures."}};
    const auto text = texts.find(scene);
    return text == texts.end() ? "a text for a new scene" : text->second;
}

class EachSceneTest : public ScenesTest, public testing::WithParamInterface<QString> { };

/// A scene whose exercise or question is a sample or a test run, which belongs to no session.
bool IsSampleRun(const QString& scene)
{
    // The launcher is left out on purpose: its run belongs to a session, and the test of the
    // launcher checks that.
    return scene.startsWith("paradigm-")
        || QStringList{"information-pages", "question-tester", "exercise-flow", "exercise-tester"}.contains(scene);
}

// Runs once for each scene name. The warnings are read soon after the first screen, while errors
// and exceptions are read at the end, so those two also cover the whole sample run.
TEST_P(EachSceneTest, OpensWithoutAWarningAndASampleRunEndsAtTheLauncherWithoutTouchingASession)
{
    // As if the test subject had started a session from the launcher and left it.
    server.Change("demo", [](Server::Account& user) { user.sessions.front().state = "Active"; });
    Open(GetParam());
    // Gives the run a previous session that it could wrongly go on with. Without this id, the
    // checks below that the session stays untouched would prove little.
    Settings::Exercise().SetPreviousSessionId(server.AccountOf("demo").sessions.front().id);
    const QString texts = OpenScreen::Top()->Texts().join('\n');
    EXPECT_TRUE(texts.contains(FirstText(GetParam()))) << texts.toStdString();
    // Gives warnings that come after the first screen time to reach the log before it is read.
    robot->LetTimePass(2);
    // Every first start logs these two: the test of the key store's error path, and each setting's first value.
    EXPECT_THAT(TakeLog(LogType::Warning)
                    .filter(QRegularExpression("^(?!On..cryptionFail|AndroidProxyTest|.*adding it with value)")),
        IsEmpty());
    if (IsSampleRun(GetParam())) {
        // This scene asks for a login and an assignment first, while the other sample runs start
        // by themselves.
        if (GetParam() == "exercise-tester") {
            robot->Fill(Field(), "scientist");
            Enter(Field(1), server.Password, "Log in");
            Enter(Field(), "7", "Start");
        }
        PlayBackToTheLauncher();
        EXPECT_TRUE(Robot::Sees(FirstText(DeveloperScenes::Launcher)));
        // No request may name the sessions at all, and the session made active above must still be
        // so. The second check would also notice a change that came about in another way.
        EXPECT_THAT(Requests("Sessions"), IsEmpty());
        EXPECT_EQ(server.AccountOf("demo").sessions.front().state, "Active");
    }
    EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());
    // Taken for each scene, but compared for all except the crash report, whose purpose is to let
    // errors escape.
    const QStringList escaped = TakeLog(LogType::Exception);
    if (GetParam() != "crash-report") {
        EXPECT_THAT(escaped, IsEmpty());
    }
}

// GoogleTest allows letters, digits and underscores in the name of a parameterized test, so
// "follow-mouse" becomes "follow_mouse". Two scenes that differ in nothing but this character
// would get the same name, which isn't allowed either.
INSTANTIATE_TEST_SUITE_P(All, EachSceneTest, testing::ValuesIn(SceneNames()),
    [](const auto& scene) { return QString(scene.param).replace('-', '_').toStdString(); });

TEST_F(ScenesTest, TheProgramListsEveryScene)
{
    // Compares the whole list, so a scene in another place fails this as well as one that is
    // missing.
    EXPECT_EQ(RunProgram({"--list"}).output, SceneNames());
}

// Goes through a refused assignment, a start with the refusal still in the field and a complete
// run with a pause, all in one window. The counts at the end cover the three starts together.
TEST_F(ScenesTest, TheLauncherRunsAnAssignmentAndReturnsAlsoAfterAFailure)
{
    Open("launcher");
    Enter(Field(), "99", "Start");
    // The refusal replaces the number in the field itself. The field is looked for first, because
    // `TextIn` needs one that is there.
    robot->WaitUntil("the refusal", [] { return Robot::Sees(Field()) && TextIn(Field()) == "99 is invalid"; });
    // A developer scene says it on its own page, and no network popup covers that.
    EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
    // The field still holds "99 is invalid" here. This start must not ask for assignment 99 again,
    // which the count of one request below confirms.
    robot->Tap("Start");
    // The spaces around the number must not keep the assignment from being found.
    Enter(Field(), " 7 ", "Start");
    participant->PlayUntil(Target::Part("PauseButton"));
    robot->Tap(Target::Part("PauseButton"));
    robot->Tap("btn_resume_exercise");
    PlayBackToTheLauncher();
    // One login serves all the starts of this window: the refused ones and the one that runs.
    EXPECT_EQ(Requests("POST /api/v1/Login").size(), 1);
    EXPECT_EQ(Requests("Assignments/99").size(), 1);
    // Unlike the samples and the test runs, this run belongs to the session: its end, its pause and its summary.
    const Server::Session session = server.AccountOf("demo").sessions.front();
    EXPECT_EQ(session.state, "Finished");
    EXPECT_EQ(session.pauses.size(), 1u);
    EXPECT_EQ(Requests(Format("POST /api/v1/Sessions/{0}/summary", session.id)).size(), 1);
}

// Each round runs a staff scene first and then assignment 7 from the launcher. The launcher must
// not go on with the staff login, or no session of the test subject would be finished.
TEST_F(ScenesTest, AfterAStaffLoginTheLauncherRunsAsTheTestSubjectAgain)
{
    for (const QString staffScene : {"exercise-flow", "exercise-tester"}) {
        SCOPED_TRACE(staffScene.toStdString());
        Open(staffScene);
        if (staffScene == "exercise-tester") {
            robot->Fill(Field(), "scientist");
            Enter(Field(1), server.Password, "Log in");
            Enter(Field(), "7", "Start");
        }
        PlayBackToTheLauncher();
        const auto finished = [this] {
            return std::ranges::count(server.AccountOf("demo").sessions, "Finished", &Server::Session::state);
        };
        // Counted after the staff run and compared by difference, since the finished sessions of
        // the first round are still there in the second.
        const auto before = finished();
        Enter(Field(), "7", "Start");
        PlayBackToTheLauncher();
        EXPECT_EQ(finished(), before + 1);
    }
    // Two rounds with two logins each: one by the staff scene and one by the launcher.
    EXPECT_EQ(Requests("POST /api/v1/Login").size(), 4);
}

TEST_F(ScenesTest, ThePopupsComeInTurn)
{
    Open("popups");
    for (const auto& [header, button] : {std::pair("Long Text test", "btn_ok"), {"Popup test", "btn_ok"},
             {"header_skip_question", "btn_continue_question"}, {"header_skip_exercise", "btn_continue_exercise"}}) {
        // The first two popups have the same button. Waiting for the header keeps the second tap
        // from landing on the first popup while it is still closing.
        robot->WaitFor(header);
        robot->Tap(button);
    }
    robot->WaitUntil("no popup", [] {
        const auto top = OpenScreen::Top();
        // No screen at all is as good as one on another layer. What matters is that no further
        // popup follows the fourth.
        return !top || top->layer != "SystemPopup";
    });
}

TEST_F(ScenesTest, AnErrorEscapesEverySixtyOneFrames)
{
    Open("crash-report");
    // Drops what escaped while the scene opened, so that the frames are counted from an empty log.
    TakeLog(LogType::Exception);
    std::vector<int> frames;
    // 200 frames are enough for three errors at a distance of 61, even if the first one comes as
    // late as frame 60: then they fall on 60, 121 and 182.
    for (int frame = 0; frame < 200; ++frame) {
        robot->Frame();
        if (!TakeLog(LogType::Exception).isEmpty())
            frames.push_back(frame);
    }
    // Ends the test here if there are too few, because the loop below would pass without comparing
    // anything.
    ASSERT_GE(frames.size(), 3u);
    for (size_t at = 1; at < frames.size(); ++at)
        EXPECT_EQ(frames[at] - frames[at - 1], 61);
}

TEST_F(ScenesTest, EveryFailedLoginOrQuestionIsShownAndLeadsBackToTheLauncher)
{
    // The cases differ in where the failure sits: a refused login, a reply with status 200 whose
    // JSON breaks off, a failed request for the questions, and connections that are dropped
    // without a reply.
    const struct {
        QString scene;
        Fault fault;
        QString text;
    } cases[]{
        {"question-tester", Fault::Fail(401).On("Login"), "The login was refused (status 401)."},
        {"exercise-flow", Fault::Fail(200, "{\"token\":").On("Login"), "The login failed: "},
        {"exercise-flow", Fault::Fail(500).On("Questions"), "The date question could not be loaded."},
        {"exercise-flow", Fault::Drop().On("Questions"), "The date question could not be loaded."},
        {"launcher", Fault::Drop().On("Login"), "The login got no reply."},
    };
    for (const auto& [scene, fault, text] : cases) {
        SCOPED_TRACE(text.toStdString());
        // Has to come before the scene opens, because the question tester and the exercise flow
        // log in by themselves. The launcher does so after a tap on "Start".
        server.Https().Inject(fault);
        Open(scene);
        if (scene == DeveloperScenes::Launcher)
            Enter(Field(), "7", "Start");
        // Matches a part of the text. "The login failed: " needs that, as the details follow after
        // the colon.
        robot->WaitFor(Target::Text(text));
        robot->Tap("btn_ok");
        robot->WaitFor(FirstText(DeveloperScenes::Launcher));
        // Removes the fault, so that the next scene meets its own one alone.
        server.Https().ClearFaults();
    }
    // The last case is that of the launcher, so the number typed there must have outlived the
    // popup.
    EXPECT_EQ(TextIn(Field()), "7");
    EXPECT_THAT(Requests("Assignments"), IsEmpty());
}

// Opens the scene twice: the first time to have the login remembered, the second time to use it
// and have it forgotten. The failed login at the start comes before "Remember" is tapped.
TEST_F(ScenesTest, AScientistIsRememberedAndTriesAnAssignmentWithoutStartingASession)
{
    Open("exercise-tester");
    robot->Fill(Field(), "scientist");
    Enter(Field(1), "wrong", "Log in");
    robot->WaitFor(Target::Text("Status Code 401 (Unauthorized)"));
    robot->WaitFor(Target::Text("Error InvalidCredentials: The name or the password is wrong."));
    EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
    robot->Tap("Remember");
    Enter(Field(1), server.Password, "Log in");
    // Waits until the login has gone through, because the second opening depends on what it
    // stored.
    robot->WaitFor("Log out");

    Open("exercise-tester");
    EXPECT_EQ(TextIn(Field()), "scientist");
    // This tap turns the option off again, as it came back turned on. The login after it needs no
    // typing, and both stored keys must be gone once it is done.
    robot->Tap("Remember");
    robot->Tap("Log in");
    robot->Tap("Start");
    robot->WaitFor("Please specify a valid Assignment ID.");
    EXPECT_FALSE(ZubPrefs::HasKey("scientist_user"));
    EXPECT_FALSE(ZubPrefs::HasKey("scientist_pw"));
    Enter(Field(), "7", "Start");
    // Nor does a pause, which belongs to a session too.
    participant->PlayUntil(Target::Part("PauseButton"));
    robot->Tap(Target::Part("PauseButton"));
    robot->Tap("btn_resume_exercise");
    // Leaves time for a late request about a session, which the check below would otherwise miss.
    robot->LetTimePass(1);
    EXPECT_THAT(Requests("Sessions"), IsEmpty());
}

TEST_F(ScenesTest, TheQuestionTesterCreatesQuestionsForStaffOnlyAndGetsThroughItsOwn)
{
    Open("question-tester");
    robot->WaitFor("Which Color do you prefer?");
    QuestionTester& tester = *Scene::FindComponent<QuestionTester>();
    // Starts the routine on the tester and lets the robot play on until it has ended, so that the
    // question count can be read right after the call.
    const auto run = [&](Routine routine) {
        const RoutineHandle handle = tester.StartRoutine(std::move(routine));
        robot->WaitUntil("the question", [&] { return !handle.IsRunning(); });
    };
    run(tester.EnqueueTextQuestion("Text", Api::Enums::TextFormat::Name));
    EXPECT_EQ(tester.Questions().size(), 3u);

    // Changes the role on the server while the scene stays open. The same tester is refused before
    // this line and may create questions after it.
    server.Change("demo", [](Server::Account& user) { user.role = "Scientist"; });
    run(tester.EnqueueTextQuestion("Text", Api::Enums::TextFormat::Name));
    run(tester.EnqueueNumberQuestion("Number", 0, 10, 1, Api::Enums::NumberPresentation::Slider));
    run(tester.EnqueueTimeQuestion("Time", TimeSpan::FromHours(6), TimeSpan::FromHours(9)));
    run(tester.EnqueueDateTimeQuestion(
        "Date", DateTimeOffset::Now(), DateTimeOffset::Now(), Api::Enums::DatePresentation::Date));
    // There were 3 questions after the attempt as a test subject. The four attempts as a scientist
    // add one each: 3 + 4 = 7.
    EXPECT_EQ(tester.Questions().size(), 7u);

    participant->PlayUntil("What applies to you?");
    participant->PlayUntil("What is your favorite animal?");
    PlayBackToTheLauncher();
}

TEST_F(ScenesTest, TheInformationPagesFillTheirPlaceholders)
{
    Open("information-pages");
    // The page can be found by this text once both placeholders have been replaced.
    participant->PlayUntil("placeholder AAAA - placeholder BBBB");
    // Page 3 shows its emoji.
    EXPECT_FALSE(Robot::Sees(Target::Text(":wave:")));
}

TEST_F(ScenesTest, TheShapeTesterCompletesItsCycleAlsoWithAnEmptyDrawing)
{
    Open("shape-matching");
    for (const QString shape : {"source", "target"}) {
        // Nothing is drawn yet, so this tap must not lead to the next step: the same "Draw the"
        // text is awaited after it.
        robot->Tap("Continue");
        robot->WaitFor("Draw the " + shape);
        DrawCorner();
        robot->Tap("Continue");
        // Empties the surface after the drawing was taken over. "All of these" must then bring
        // lines back to it, which the next check looks for.
        robot->Tap("Clear");
        robot->Tap("All of these");
        EXPECT_THAT(
            Target::With<UiLineDrawer>().Find()->GetComponent<UiLineDrawer>()->LineStrips(), testing::Not(IsEmpty()));
        robot->Tap("Continue");
    }
    robot->Tap("Clear");
    // Source and target are the same corner, drawn at the same shares, so they match completely.
    robot->WaitFor("Score: 100.00 %");
    robot->Tap("Continue");
    // One tap is enough to go from a result to the next drawing, as the following test shows. This
    // second one meets an empty surface and must not get past it.
    robot->Tap("Continue");
    robot->WaitFor("Draw the source");
    EXPECT_FALSE(Robot::Sees(Target::Text("Score")));
}

TEST_F(ScenesTest, TheShapeTesterScoresWithTheDigitSymbolTasksMatcherAndShowsNoScoreWithoutAMatch)
{
    Open("shape-matching");
    // Goes through one shape, from drawing it to the step after its preparation. With `prepares`
    // false the preparation is passed over without tapping any of its options.
    const auto drawAndPrepare = [&](auto draw, bool prepares) {
        robot->WaitFor(Target::Text("Draw the"));
        draw();
        robot->Tap("Continue");
        if (prepares)
            robot->Tap("All of these");
        robot->Tap("Continue");
    };
    const auto drawLine = [&] { Draw({{0.2f, 0.5f}, {0.4f, 0.5f}, {0.6f, 0.5f}, {0.8f, 0.5f}}); };

    // Unprepared shapes have no points to pair.
    drawAndPrepare([&] { DrawCorner(); }, false);
    drawAndPrepare(drawLine, false);
    robot->WaitFor("No match");
    EXPECT_FALSE(Robot::Sees(Target::Text("Score")));

    robot->Tap("Continue");
    drawAndPrepare([&] { DrawCorner(); }, true);
    drawAndPrepare(drawLine, true);
    robot->WaitFor(Target::Text("Score: "));
    // Keeps the text of the score as it is shown, since the last wait is for this very text to go.
    const QString score = OpenScreen::Top()->Texts().filter("Score: ").value(0);
    if (qEnvironmentVariableIsSet("VELTARO_SCREENSHOTS"))
        robot->Eyes().SavePicture("ShapeMatchResult");
    // The settings are shared by the whole process. The guard is in place before they change, so
    // they are put back even if the test ends early.
    const auto reload = qScopeGuard([] { ParadigmData::ReplaceInstance(nullptr); });
    // Changes the matcher of the digit symbol task and nothing in the scene. A different score
    // after "Clear" is then the proof that the scene calculates with that matcher.
    ParadigmData::SymbolMatcher().FinalScoreSettings.DoFinalScoreCalculation = false;
    robot->Tap("Clear");
    robot->WaitUntil("another score", [&] { return !Robot::Sees(Target::Text(score)); });
}

TEST_F(ScenesTest, TheShapeTesterPreparesShapesWithTheSettingsOfTheDigitSymbolTask)
{
    QByteArray asset = AssetSlot::ReadJson("resources/ParadigmData").value();
    // If the asset doesn't contain exactly this text, nothing is replaced and the check of the
    // radius at the end fails.
    asset.replace(R"("Radius": 0.1,)", R"("Radius": 0.25,)");
    const auto changed = std::make_shared<ParadigmData>();
    changed->Load(asset);
    // Done before the scene opens, so that its surfaces are set up with the changed settings.
    ParadigmData::ReplaceInstance(changed);
    const auto reload = qScopeGuard([] { ParadigmData::ReplaceInstance(nullptr); });

    Open("shape-matching");
    const auto surfaces =
        robot->WaitFor(Target::Screen("ShapeMatchTester")).GetComponentsInChildren<UiShapeController>(true);
    // Without this, the loop would also pass if no surface were found.
    ASSERT_EQ(surfaces.size(), 2u);
    for (UiShapeController* surface : surfaces)
        EXPECT_EQ(surface->Manipulator().PointOfInterestSettings.Radius, 0.25f);
}

TEST_F(ScenesTest, TheKeyFilesStoreAValueAndRefuseAPath)
{
    Open("key-files");
    robot->Fill(Field(0), "colour");
    Enter(Field(1), "blue", "Store");
    EXPECT_EQ(ZubPrefs::GetString("colour"), "blue");
    // The field still holds "colour" for the second "Find", so the same search gives "True" before
    // the deletion and "False" after it.
    Enter(Field(3), "colour", "Find");
    robot->WaitFor("True");
    robot->Tap("Delete all");
    robot->Tap("Find");
    robot->WaitFor("False");
    // With ".." and a slash this key would lead out of the folder if it were used as a file name.
    Enter(Field(0), "../colour", "Store");
    robot->WaitFor("The key files refuse this");
}

TEST_F(ScenesTest, TheSmallHelpersDoWhatTheySay)
{
    Open("screenshot");
    robot->PressKey(Qt::Key_F12);
    // A missing or unreadable file gives an empty image, whose size differs from that of the
    // window, so this covers the saving as well.
    EXPECT_EQ(QImage(DataFolder::Path() + "/screenshot.png").size(), options.size);

    Open("attention");
    robot->Frame();
    EXPECT_FALSE(Robot::Sees("This should not be seen!"));

    Open("follow-mouse");
    robot->TapPoint({100, 200});
    // Compares by distance, because the position is calculated in floating point and may be off by
    // a fraction.
    EXPECT_LT((Scene::Find("PointerRing")->WorldPosition() - Vector2(100, 200)).Magnitude(), 1);
}

TEST_F(ScenesTest, AMissingOrUnknownSceneGetsOneLine)
{
    // A missing name and an unknown one must end alike, with status 2 and one line on the error
    // stream.
    for (const QStringList& arguments : {QStringList(), QStringList{"no-such-scene"}}) {
        const Outcome outcome = RunProgram(arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.errors.size(), 1);
    }
}

TEST_F(ScenesTest, WithoutOptionsASceneMeetsNeitherTheAppsFilesNorItsBackend)
{
    const AppOptions defaults = DeveloperScenes::Isolated({});
    EXPECT_EQ(defaults.server.value().host(), "localhost");
    // The slashes at the end make this a comparison of whole folder names. "/a/data-2" doesn't
    // count as inside "/a/data", while the folder itself and those below it do.
    EXPECT_FALSE((defaults.dataFolder.value() + '/').startsWith(DataFolder::Path() + '/'));
    // What the caller sets is kept, and the defaults fill in the rest.
    EXPECT_EQ(DeveloperScenes::Isolated(options).server, options.server);
}

}
}
