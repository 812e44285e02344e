/*
 * Plays a participant's visits to the home screen against a scripted backend and checks what the
 * page shows, what is requested and what the backend ends up holding. A test first sets account,
 * language, window size and schedule, as these must stand before the launch; then it starts the
 * app, rests at home and asserts. Injected faults stand in for refusals, delays and foreign pages,
 * and their place in the sequence decides which request meets them. Checks that something is
 * absent mostly follow a stretch of passed time, because right after an action they would hold
 * even if it were still to come.
 */
#include "app/WaitingIndicator.h"
#include "app/events/ExerciseEvents.h"
#include "app/localization/Loca.h"
#include "devtools/robot/driver/Reach.h"
#include "exercise/model/answers/SetAsideAnswers.h"
#include "exercise/run/queue/AnswerStepObserver.h"
#include "exercise/run/queue/StoredAnswersReload.h"
#include "host/app/Screen.h"
#include "host/controls/ScrollRect.h"
#include "host/graphics/RawImage.h"
#include "host/values/WallClock.h"
#include "journeys/HomeJourney.h"
#include "ui/kit/input/SlideController.h"

namespace Quorvane::Veltaro {
namespace {

using namespace testing;

const Target Panel = Target::Screen("SlideUpPanel");
const Target Shade = Target::Screen("TutorialOverlay");
// An image counts only once it has a texture, so waiting for a logo means waiting for its picture
// to have loaded, not just for its place in the panel.
const Target Logo = Target::Where<RawImage>("a logo", [](const RawImage& image) {
    return image.GetTexture() != nullptr;
}).Within(Panel);
// The patterns are regular expressions searched for in method and path. This one covers the
// answers and the summary alike, so that a fault on it holds back both.
const QString Answers = "POST .*/(answers|summary)";
const QString Contact = "GET /api/v1/studies/contact/";
// The $ keeps out longer paths that begin the same; the contact pattern above has none, because
// the study's id follows it.
const QString UserData = "GET /api/v1/Subjects/current$";

class HomeTest : public HomeJourney {
protected:
    // The share is a part of the screen's height, and y points up: on a window 1280 high, 0.3
    // drags 384 upwards and -0.3 as far down. The second afterwards lets the sheet come to rest
    // before a caller measures it.
    void SwipePanel(float shareOfScreen, const Target& from = Target::Content("StudyLogosGroup"))
    {
        const Vector2 grip = Reach::PointOf(robot->WaitFor(from));
        robot->Drag(grip, grip + Vector2(0, shareOfScreen * Screen::Size().y));
        robot->LetTimePass(1);
    }

    // Looks only at the height of the lower left corner, which is enough for a sheet that rises
    // from below the lower edge. The target has to exist even where the answer is no: false means
    // that it lies too low, not that it is missing.
    bool IsOnScreen(const Target& target) { return Reach::PointOf(robot->WaitFor(target), {0, 0}).y >= 0; }

    /// Within the window, and within the view that shows it.
    bool IsWhollyOnScreen(const Target& target)
    {
        const SceneObject& object = robot->WaitFor(target);
        // The target has to lie within a ScrollRect; there is no answer for one outside.
        const SceneObject* view = object.GetComponentInParent<ScrollRect>()->Viewport();
        // The visible band is the overlap of view and window. With a view from -50 to 300 in a
        // window 412 high it runs from 0 to 300, and a text from 280 to 310 is not wholly visible.
        // Only heights are compared.
        const float bottom = std::max(Reach::PointOf(*view, {0, 0}).y, 0.0f);
        const float top = std::min(Reach::PointOf(*view, {0, 1}).y, Screen::Size().y);
        return Reach::PointOf(object, {0, 0}).y >= bottom && Reach::PointOf(object, {1, 1}).y <= top;
    }

    /// Puts the short questionnaire first.
    void BeCitizenWithQuestionnaire()
    {
        // Has to come first, because it chooses the account that the next line changes.
        BeCitizen();
        // After the swap the questionnaire is session 0, the one that StateOfSession() reads by
        // default.
        server.Change(account, [](Server::Account& known) { std::swap(known.sessions[0], known.sessions[1]); });
    }

    /// At home again, while the backend refuses the first answer with 503.
    void RestartWithAnAnswerPending()
    {
        BeCitizenWithQuestionnaire();
        StartAtHome();
        // Injected only after home is reached, and only for answers, so that all else the
        // participant needs while playing is still served.
        server.Https().Inject(Fault::Fail(503).On(Answers));
        // Stops at the first moment an answer holds the queue up, which leaves the task half done.
        participant->PlayUntil("an answer", [] { return !AnswerStepObserver::Instance().HoldsNothingUp(); });
        // The fault outlives the launch and also this method: the answer stays pending until the
        // calling test clears the faults.
        Launch();
        robot->WaitFor("header_assignment_results_pending");
        RestAtHome();
    }
};

TEST_F(HomeTest, AParticipantSeesTheStudyAndPullsUpItsContact)
{
    Launch();
    // The first launch is played through whatever comes before home; the second below gets there
    // without the participant's help.
    participant->PlayUntil(Box);
    RestAtHome();
    EXPECT_TRUE(IsEnabled("btn_start_next_exercise"));
    EXPECT_FALSE(Robot::Sees("description_welcome_screen"));
    EXPECT_FALSE(Robot::Sees(Target::Part("BackButton")));

    Launch();
    robot->WaitFor(Logo.Nth(1));
    RestAtHome();
    // The slash at the end of the pattern counts the pictures and leaves out the list of them,
    // whose path ends in /logos. Two requests over both launches mean that the second start
    // fetched none.
    EXPECT_THAT(Requests("GET /api/v1/studies/logos/"), SizeIs(2)) << "The second start has them in its cache.";
    const Target phone = Target::Text("+49 30 23125 000");
    // Folded, the sheet shows its logos while the contact already exists below the lower edge.
    EXPECT_TRUE(IsOnScreen(Logo));
    EXPECT_FALSE(IsOnScreen(Target::Text("Dr. Maria Sommer")));

    SwipePanel(0.3f);
    Photograph("panel");
    // Where the window is short, the contact scrolls within the sheet; the sheet stays up.
    robot->ScrollTo(phone);
    Photograph("phone");
    EXPECT_TRUE(IsWhollyOnScreen(phone));
    EXPECT_TRUE(IsWhollyOnScreen(Target::Text("study@example.org")));
    EXPECT_TRUE(Robot::Sees(Shade));
    // Pulled by the handle this time, because the logos, the usual grip, scroll along with the
    // contact.
    SwipePanel(-0.3f, Target::With<SlideHandle>());
    EXPECT_FALSE(IsOnScreen(phone));
    EXPECT_FALSE(Robot::Sees(Shade));

    // Pulled up once more so that the logout meets an open sheet: both the sheet and its shade
    // have to go with the page.
    SwipePanel(0.3f);
    Broadcast(this, AppCycleEvents::RequestUserLogout);
    robot->Tap("btn_begin");
    robot->WaitFor("login_select_study");
    EXPECT_FALSE(Robot::Sees(Panel));
    EXPECT_FALSE(Robot::Sees(Shade));
}

// A participant who does not know to swipe taps; and a panel that was read to its end comes back with its start.
TEST_F(HomeTest, TheContactOpensOnATapOnItsGripClosesOnATapBesideItAndFoldsToItsStart)
{
    // On its side, a phone shows the contact only by scrolling.
    options.size = QSize(915, 412);
    StartAtHome();
    robot->WaitFor(Logo.Nth(1));
    RestAtHome();
    // Measures afresh at each call, so that the same expression gives the folded, the opened and
    // the refolded height.
    const auto top = [this] { return Reach::PointOf(*robot->WaitFor(Panel).Find("Panel"), {0, 1}).y; };
    const float folded = top();
    robot->Tap(Target::With<SlideHandle>());
    robot->LetTimePass(1);
    // The margin of 100 tells a sheet that has opened from one that has merely twitched.
    EXPECT_GT(top(), folded + 100);
    EXPECT_TRUE(Robot::Sees(Shade));

    auto* scroll = robot->WaitFor(Target::With<ScrollRect>().Within(Panel)).GetComponent<ScrollRect>();
    // 0 is the end of the scrolled content and 1 its start. Without this step the check for 1
    // below would hold even if folding reset nothing.
    scroll->SetVerticalNormalizedPosition(0);
    // At 95 % of the height, 391 of 412 here, the tap lands above the open sheet and so on the
    // shade.
    robot->TapPoint({Screen::Size().x / 2, Screen::Size().y * 0.95f});
    robot->LetTimePass(1);
    EXPECT_FALSE(Robot::Sees(Shade));
    EXPECT_FLOAT_EQ(top(), folded);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1) << "the logos show, not a cut through the contact";

    robot->Tap(Target::With<SlideHandle>());
    robot->LetTimePass(1);
    EXPECT_TRUE(Robot::Sees(Shade));
    robot->Tap(Target::With<SlideHandle>());
    robot->LetTimePass(1);
    EXPECT_FALSE(Robot::Sees(Shade)) << "the grip folds it in again";
}

// Two languages, three sizes and both orientations make twelve launches. The language matters
// because longer words can make the box taller and push the button down.
TEST_F(HomeTest, TheStartButtonLiesClearOfTheStudysPanelAtEverySize)
{
    // Remembered once, ahead of the loops, so that each launch leads straight home.
    RememberLogin();
    for (const char* tongue : {"en-US", "de-DE"}) {
        for (const QSize upright : {QSize(720, 1280), QSize(1080, 2400), QSize(1600, 2560)}) {
            for (const QSize size : {upright, upright.transposed()}) {
                SCOPED_TRACE(Format("{0} {1}x{2}", tongue, size.width(), size.height()).toStdString());
                // Language and size are set before the launch, which is what puts them into
                // effect.
                language = tongue;
                options.size = size;
                Launch();
                robot->WaitFor(Logo.Nth(1));
                RestAtHome();
                // The name finds the label; the button itself is the Selectable around it, and its
                // edges are the ones that count.
                const SceneObject& start =
                    *robot->WaitFor("btn_start_next_exercise").GetComponentInParent<Selectable>()->Object();
                const SceneObject& sheet = *robot->WaitFor(Panel).Find("Panel");
                // Y points up: the button's lower edge lies above the upper edge of the panel.
                EXPECT_GT(Reach::PointOf(start, {0, 0}).y, Reach::PointOf(sheet, {0, 1}).y);
                // The two lower corners are where a sheet from below would cover the button first.
                // The points lie 5 % inside the edge, so that rounding at the rim decides nothing.
                for (const Vector2 share : {Vector2(0.05f, 0.05f), Vector2(0.95f, 0.05f), Robot::Middle})
                    EXPECT_TRUE(Reach::Operates(start, Reach::PointOf(start, share)));
            }
        }
    }
}

TEST_F(HomeTest, ThePanelMakesDoWithWhatTheStudyHas)
{
    // An empty list of logos means no panel at all. Once only, so that the next launch gets the
    // real list and with it a panel.
    server.Https().Inject(Fault::Fail(200, "[]").On("/logos$").Times(1));
    StartAtHome();
    RestAtHome();
    EXPECT_FALSE(Robot::Sees(Panel));

    // A first name alone does not count as a contact: the panel comes, but says that there is
    // none.
    server.Https().Inject(Fault::Fail(200, R"({"firstName": "Maria"})").On(Contact).Times(1));
    Launch();
    robot->WaitFor("no_contact_data_provided");

    // The unclosed tag has to appear letter for letter, which shows that text from the backend is
    // not read as markup.
    server.Https().Inject(
        Fault::Fail(200, R"({"firstName": "<b>Jo", "lastName": "Li", "email": "jo@example.org"})").On(Contact));
    server.Https().Inject(Fault::Fail(200, R"([{"id": 2}])").On("/logos$"));
    Launch();
    RestAtHome();
    SwipePanel(0.3f);
    // Four texts in this order; the wildcards leave the first and third open, but neither may be
    // missing.
    EXPECT_THAT(OpenScreen::TextsOf(robot->WaitFor(Panel)), ElementsAre(_, "<b>Jo Li", _, "jo@example.org"));
    EXPECT_THAT(Logo.FindAll(), SizeIs(1));
}

TEST_F(HomeTest, LogosThatComeLateOpenNoPanelOverTheExercise)
{
    account = "questions";
    // The reply is held back until the faults are cleared, which puts its arrival exactly where
    // the test wants it: after the exercise has opened.
    server.Https().Inject(Fault::Hold().On("/logos$"));
    RememberLogin();
    Launch();
    // With a reply held back, a robot that waits for the network would never get to its next step.
    robot->Pace().SetWaitsForNetwork(false);
    // Home may be left only once the request is out, or no late reply would come to be tested.
    robot->WaitUntil("the request for the logos", [this] { return !Requests("/logos$").empty(); });
    robot->Tap("btn_start_next_exercise");
    robot->WaitFor("ask_for_quietness");
    server.Https().ClearFaults();
    robot->Pace().SetWaitsForNetwork(true);
    robot->LetTimePass(1);
    EXPECT_FALSE(Robot::Sees(Panel));
}

TEST_F(HomeTest, HomesOwnLoadsAfterATaskWaitQuietlyForTheBackendAndShowOnceItIsBack)
{
    // Matches the study's own path only, not those of its contact or logos, which get a different
    // fault below.
    const QString description = "GET /api/v1/Studies/\\d+$";
    StartAtHome();
    RestAtHome();
    robot->Tap("btn_start_next_exercise");
    participant->PlayUntil("finish_assignment_header");
    // A gateway's page in place of the study's contact and logos, and its text in a reply that comes too late.
    server.Https().ClearRequests();
    server.Https().Inject(Fault::Fail(503, "<html><body>503 Service Unavailable</body></html>", "text/html")
                              .On("GET /api/v1/studies/(contact/\\d+|\\d+/logos)$"));
    // Delayed once only, so that the repeated request is answered at once.
    server.Https().Inject(Fault::Delay(std::chrono::seconds(12)).On(description).Times(1));
    robot->Tap("btn_done");
    robot->WaitFor(Box);
    // Long enough for the delay of 12 s to run out and for the logos to be asked for several
    // times.
    robot->LetTimePass(20);
    Photograph("home-while-its-loads-fail");
    EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
    EXPECT_FALSE(Robot::Sees(Panel));
    // Each asked again by itself at the retry pace: neither given up on, nor asked again at once. The contact is
    // known from before.
    EXPECT_THAT(Requests("/logos$"), SizeIs(AllOf(Ge(4), Le(8))));
    // The delayed request and a single repeat, which brings the text.
    EXPECT_THAT(Requests(description), SizeIs(2));
    EXPECT_FALSE(Robot::Sees("description_welcome_screen"));

    server.Https().ClearFaults();
    // Nothing is tapped here: the page's own next attempt has to bring the logos and, with them,
    // the panel.
    robot->WaitFor(Logo);
    SwipePanel(0.3f);
    EXPECT_TRUE(IsOnScreen(Target::Text("Dr. Maria Sommer")));
    EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
}

TEST_F(HomeTest, HomeThatComesWhileWorkIsUnderWayShowsOnlyTheSignAndThenThePageAsItIs)
{
    // Work that is still under way as home comes, and home's own loads, which end it, held back.
    bool isArmed = false;
    // Listens ahead of the others, so that the sign is up and the loads are held back before home
    // begins to build its page.
    GetEventManager<AppCycleEvents>().AddListener(
        AppCycleEvents::RequestWelcomeScreen, this,
        [this, &isArmed] {
            // Disarms itself, so that one launch raises the sign once, however often the welcome
            // screen is requested.
            if (!std::exchange(isArmed, false))
                return;
            WaitingIndicator::ShowWhileWaiting()({}, 0);
            server.Https().Inject(Fault::Hold().On("GET /api/v1/(Studies|studies)/"));
        },
        CallOrder::FIRST);
    const Target sign = Target::Screen("WaitingIndicator");
    for (const QString each : {"en-US", "de-DE"}) {
        SCOPED_TRACE(each.toStdString());
        language = each;
        RememberLogin();
        // Armed anew for each language, right before the launch that is to use it.
        isArmed = true;
        Launch();
        robot->Pace().SetWaitsForNetwork(false);
        WaitForHome();
        // Looks at each single frame, because a box that flashes up for one frame only would
        // escape a check at the end. ASSERT stops at the first such frame.
        for (int frame = 0; frame < 96; ++frame) {
            ASSERT_TRUE(Robot::Sees(sign));
            ASSERT_FALSE(Robot::Sees("header_welcome_exercise_box")) << "The box reads through the veil.";
            ASSERT_FALSE(Robot::Sees("description_welcome_screen")) << "The stand-in for the study's text shows.";
            robot->Frame();
        }
        Photograph("home-under-the-sign");

        server.Https().ClearFaults();
        robot->Pace().SetWaitsForNetwork(true);
        robot->WaitUntilGone(sign);
        robot->WaitFor("header_welcome_exercise_box");
        // The study's name in the chosen language shows that the real text has come, not just that
        // the sign has gone.
        robot->WaitFor(Target::Text(each == "de-DE" ? "Beispielstudie" : "sample study"));
        EXPECT_FALSE(Robot::Sees("description_welcome_screen"));
        RestAtHome();
    }
}

TEST_F(HomeTest, TheBoxCountsDownAndThenOffersTheTask)
{
    // Changes the backend only. The app learns of it when it next asks for the user data, which
    // the test brings about by ending the countdown or by a broadcast.
    const auto schedule = [this](int seconds) {
        server.Change(account, [seconds](Server::Account& known) {
            known.sessions[0].scheduledOn = QDateTime::currentDateTimeUtc().addSecs(seconds);
        });
    };
    WallClock::Set(DateTimeOffset::Now());
    schedule(300);
    StartAtHome();
    RestAtHome();
    EXPECT_FALSE(Robot::Sees("btn_start_next_exercise"));
    const QString shown = OpenScreen::TextsOf(robot->WaitFor(Box)).join(' ');
    // Of the 300 s at least the two of RestAtHome have passed, so the box stands at about
    // 00:04:58; the seconds are left open.
    EXPECT_THAT(shown.toStdString(), StartsWith("00:04:"));
    robot->LetTimePass(1.5);
    // Comparing the texts is enough, because the digits keep their places: "00:04:56" sorts before
    // "00:04:58".
    EXPECT_LT(OpenScreen::TextsOf(robot->WaitFor(Box)).join(' '), shown);
    // Counting down is the device's own affair; no user data have been asked for so far.
    EXPECT_THAT(Requests("Subjects/current$"), IsEmpty());

    // At its end the backend is asked, and has the last word.
    schedule(3 * 24 * 3600);
    // The jump of five minutes ends the countdown. The new date is three days off, less those five
    // minutes: 2 days, 23 hours and 55 minutes, shown as 2 days.
    WallClock::Set(DateTimeOffset::Now() + TimeSpan(0, 5, 0));
    robot->WaitFor(Target::Text("2 " + Loca::Get("days").ToString()));
    Photograph("days");

    schedule(0);
    Broadcast(this, AppCycleEvents::UpdateUserDataRequested);
    EXPECT_TRUE(IsEnabled("btn_start_next_exercise"));
    // Gives a countdown left over from before the time for another tick, which would spoil the
    // text.
    robot->LetTimePass(1);
    EXPECT_TRUE(Robot::Sees("header_welcome_exercise_box")) << "The countdown has written over the text.";

    schedule(300);
    Broadcast(this, AppCycleEvents::UpdateUserDataRequested);
    robot->WaitFor(Target::Text("00:04:"));
    // Without a network nobody can be asked at the end of the countdown, and the box has to offer
    // the task on the device's own word.
    device.SetNetwork(NetworkReachability::NotReachable);
    WallClock::Set(DateTimeOffset::Now() + TimeSpan(0, 5, 0));
    robot->WaitFor("btn_start_next_exercise");
}

TEST_F(HomeTest, BothBoxesWaitAsTheBackendAsksBeforeTheyAskAgainByThemselves)
{
    BeCitizen();
    StartAtHome();
    RestAtHome();
    std::vector<Clock::Instant> asked;
    // Notes when each request for the user data goes out, so that the waits can be measured and
    // not only counted.
    GetEventManager<ApiEvents>().AddListener(ApiEvents::RequestSent, this, [&asked](const ApiRequestArgs& args) {
        if (args.Request()->Resource() == "/api/v1/Subjects/current")
            asked.push_back(Clock::Now());
    });
    const struct {
        const char* box;
        std::function<void()> open;
        ExerciseEvents refresh;
    } boxes[] = {
        {"home", [] {}, ExerciseEvents::ExerciseBecameAvailable},
        {"task history",
            [this] {
                robot->Tap("tasks_short_text");
                robot->WaitFor("finished_assignments");
                robot->LetTimePass(2);
            },
            ExerciseEvents::AnswerQueueChanged},
    };
    for (const auto& [box, open, refresh] : boxes) {
        SCOPED_TRACE(box);
        open();
        // Opening the page may ask for user data too; only what follows the broadcast is to count.
        asked.clear();
        // Until the user data names it again, there is no next task to offer.
        Settings::Exercise().SetAssignmentId(-1);
        // Longer than the longest wait of the pace, which once cut it short.
        server.Https().Inject(Fault::Fail(429).On(UserData).WithHeader("Retry-After", "120").Times(2));
        Broadcast(this, refresh);
        robot->WaitFor("header_assignment_box_next_unknown");
        robot->LetTimePass(2);
        Photograph(QString(box) + " waits");
        // Two refusals of 120 s each; the third request, after some 240 s, is answered and brings
        // the task back.
        robot->LetTimePass(2 * 120);
        robot->WaitFor("header_welcome_exercise_box");
        std::vector<double> gaps;
        // Three requests make two gaps. A gap may exceed the 120 s by half a second but never fall
        // short of them; a fourth request would add a gap and fail the match.
        for (size_t i = 1; i < asked.size(); ++i)
            gaps.push_back(Clock::ToSeconds(asked[i] - asked[i - 1]));
        EXPECT_THAT(gaps, ElementsAre(AllOf(Ge(120), Le(120.5)), AllOf(Ge(120), Le(120.5))));
        EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
    }
}

TEST_F(HomeTest, AQueueThatDrainsLeavesAHalfDoneTaskToBeResumed)
{
    RestartWithAnAnswerPending();
    // The task stays closed while an answer is pending, although it has steps left.
    EXPECT_FALSE(IsEnabled("btn_resume_exercise"));
    // Tapped while it is grey, it says why, as the box above it does.
    robot->TapPoint(Reach::PointOf(robot->ScrollTo("btn_resume_exercise")));
    robot->WaitFor(Target("header_assignment_results_pending").Within(Target::Screen("SmallNotification")));

    server.Https().ClearFaults();
    robot->WaitFor("header_welcome_exercise_box");
    EXPECT_TRUE(IsEnabled("btn_resume_exercise"));
    // The queue has drained, yet steps are left: the task must not be finished, and its one answer
    // has arrived exactly once.
    EXPECT_EQ(StateOfSession(), "Active");
    EXPECT_THAT(server.AnswerLines(), SizeIs(1));
}

TEST_F(HomeTest, AnswersStillPendingLeaveTheOtherRequestsTheirOutcomeAndTheirPopups)
{
    RestartWithAnAnswerPending();

    // With the backend up, the pending answer must not get in the way of another page's request.
    robot->Tap("tasks_short_text");
    robot->WaitFor("finished_assignments");
    GoBack();
    // Takes the whole backend away for one tap. The outcome has to come from the popup's second
    // attempt, as the button is not tapped again.
    const auto failsAndIsTriedAgain = [this](const Target& button, const Target& outcome) {
        server.Https().GoAway();
        robot->Tap(button);
        robot->WaitFor("popup_message_no_internet");
        Photograph("no-internet-while-answers-pend");
        server.Https().ComeBack();
        robot->Tap("try_again");
        robot->WaitFor(outcome);
    };
    failsAndIsTriedAgain("tasks_short_text", "finished_assignments");
    GoBack();
    robot->Tap("account_short_text");
    robot->Tap("account_information_short_text");
    robot->Tap("info_data_collection_title");
    failsAndIsTriedAgain("btn_data_collection", Target::Screen("2FAPopup"));
    // The answer was still pending at the end, without which the popups above would have proved
    // nothing.
    EXPECT_FALSE(AnswerStepObserver::Instance().HoldsNothingUp());
}

TEST_F(HomeTest, StoredAnswersWaitForTheirAssignmentUntilTheBackendRefusesItAndThenGoAsTheyAre)
{
    BeCitizenWithQuestionnaire();
    StartAtHome();
    server.Https().Inject(Fault::Fail(503).On(Answers));
    participant->PlayUntil("an answer", [] { return !AnswerStepObserver::Instance().HoldsNothingUp(); });

    // After a restart, a gateway's page in the backend's place for three minutes: the answers wait.
    server.Https().ClearFaults();
    // A 404 as a web page is not the backend's word on the assignment, so it must not settle what
    // becomes of the answers.
    server.Https().Inject(Fault::Fail(404, "<html>Not here</html>", "text/html").On("GET /api/v1/Assignments/"));
    Launch();
    robot->WaitFor("header_assignment_results_pending");
    robot->LetTimePass(180);
    EXPECT_TRUE(Robot::Sees("header_assignment_results_pending"));
    // Waiting means both: nothing has been set aside, and nothing has been sent without its
    // assignment.
    EXPECT_THAT(SetAsideAnswers::Load(), IsEmpty());
    EXPECT_THAT(server.AnswerLines(), IsEmpty());
    // At the retry pace, where it was asked for every 30 s for ever.
    EXPECT_THAT(Requests("GET /api/v1/Assignments/"), SizeIs(AllOf(Ge(8), Le(16))));

    // The backend's own 404, repeated: the answers go as they are, each decided by its own reply, and the
    // participant goes on.
    server.Https().ClearFaults();
    // The same status, but in the backend's own form with an error code. It takes a repeated
    // refusal of this kind to let the answers go.
    server.Https().Inject(
        Fault::Fail(404, R"({"errors":[{"errorCode":"NotFound"}]})").On("GET /api/v1/Assignments/").Times(6));
    robot->WaitFor("header_welcome_exercise_box");
    EXPECT_THAT(SetAsideAnswers::Load(), IsEmpty());
    EXPECT_THAT(server.AnswerLines(), SizeIs(1));
    // The participant is told that the task was not handed out, not that anything was lost, and may send a report.
    robot->WaitFor("popup_message_assignment_refused");
    robot->Tap("btn_ok");
    // Sending the answers has not closed the task: its remaining steps can still be played.
    EXPECT_TRUE(IsEnabled("btn_resume_exercise"));
    robot->Tap("btn_resume_exercise");
    participant->PlayUntil("btn_start_next_exercise");
    EXPECT_EQ(StateOfSession(), "Finished");
    EXPECT_THAT(server.AnswerLines(), SizeIs(AllOf(Ge(1), Le(2))));
    EXPECT_THAT(SetAsideAnswers::Load(), IsEmpty());
}

TEST_F(HomeTest, AQueueThatDrainsFinishesATaskWithNoStepLeft)
{
    BeCitizenWithQuestionnaire();
    StartAtHome();
    server.Https().Inject(Fault::Fail(503).On(Answers));
    // Plays every step of the task, so that only the answers stand between it and its end.
    participant->PlayUntil("header_assignment_results_pending");
    EXPECT_EQ(StateOfSession(), "Active");
    // With its last step played, the task no longer keeps the screen awake, even though its
    // answers are pending.
    EXPECT_EQ(device.screenSleep->Timeout(), SleepTimeout::SystemSetting);

    server.Https().ClearFaults();
    // No tap leads here: the drained queue itself finishes the task and moves the box on to the
    // next one.
    robot->WaitFor("btn_start_next_exercise");
    EXPECT_EQ(StateOfSession(), "Finished");
    EXPECT_EQ(Settings::NonPersistent().AppState(), AppState::WelcomeScreen);
}

// An answer that fails alone steps out of the way and holds the participant up no longer, but while it is on the device
// only, nobody is told that its task or the study is done.
TEST_F(HomeTest, AnAnswerThatFailsAloneForAnHourIsPendingAfterItsTaskAndAtTheEndOfTheStudyUntilItArrives)
{
    account = "fade";
    const auto session = [this](size_t index) { return server.AccountOf(account).sessions.at(index); };
    // Refuses only the request that carries step 302; the \b keeps a number such as 3020 from
    // matching. The other answers get through.
    server.Https().Inject(Fault::Fail(503).On(Answers).Carrying(R"("stepId":\s*302\b)"));
    StartAtHome();
    // Start of the hour that the wait further down fills up.
    const Clock::Instant outage = Clock::Now();
    robot->Tap("btn_start_next_exercise");

    bool toldDone = false;
    // Ends at the pending popup or at a page that calls the task or study done. The flag remembers
    // such a page, so that one passed along the way still fails the test.
    const auto playUntilPending = [&] {
        participant->PlayUntil("the page after the task", [&] {
            toldDone = toldDone || Robot::Sees("finish_assignment_header") || Robot::Sees("end_of_study_text");
            return toldDone || Robot::Sees("assignment_results_pending_popup_text");
        });
        EXPECT_FALSE(toldDone);
        robot->LetTimePass(0.5);
    };
    playUntilPending();
    Photograph("pending-after-a-task");
    robot->Tap("btn_ok");
    robot->WaitUntil("the answer out of the way", [] {
        const AnswerStepObserver& queue = AnswerStepObserver::Instance();
        // Both at once describe the answer out of the way: it blocks nobody, but is still there to
        // be sent.
        return queue.HoldsNothingUp() && !queue.IsNothingLeftToSend();
    });
    robot->WaitUntil("the session's end", [&] { return session(0).state == "Finished"; });
    // Four of the five answers are in; the one refused is missing, and the session is finished all
    // the same.
    EXPECT_EQ(session(0).answers.size(), 4);
    robot->WaitFor("header_welcome_exercise_box");
    EXPECT_TRUE(IsEnabled("btn_start_next_exercise"));

    // The last task of the study.
    robot->Tap("btn_start_next_exercise");
    playUntilPending();
    robot->Tap("btn_ok");
    robot->WaitFor("header_assignment_results_pending");
    robot->WaitUntil("the study's end", [&] { return session(1).state == "Finished"; });
    RestAtHome();
    Photograph("pending-at-the-end-of-the-study");
    // Only the rest of the hour: if 40 s have gone by since the start, another 3560 pass.
    robot->LetTimePass(3600 - Clock::ToSeconds(Clock::Now() - outage));
    EXPECT_TRUE(Robot::Sees("header_assignment_results_pending"));
    EXPECT_FALSE(Robot::Sees("end_of_study_text"));
    EXPECT_FALSE(Robot::Sees("header_assignment_box_end_of_study"));
    EXPECT_EQ(session(0).answers.size(), 4);

    server.Https().ClearFaults();
    // However long the queue's current wait is, it has run out by now, so one more attempt has
    // been made.
    robot->LetTimePass(QueuePolicy::LONGEST_WAIT_SECONDS + 1);
    EXPECT_TRUE(AnswerStepObserver::Instance().IsNothingLeftToSend());
    // The end of the study is told only now that the last answer has arrived.
    robot->WaitFor("end_of_study_text");
    EXPECT_EQ(session(0).answers.size(), 5);
    robot->Tap("btn_continue");
    robot->Tap("btn_continue_to_main_menu");
    RestAtHome();
    EXPECT_FALSE(IsEnabled("btn_no_assignments_left"));
}

TEST_F(HomeTest, TheEndOfAParticipantsStudyIsToldOnce)
{
    account = "fade";
    // With a single session left, the end of the first task is also the end of the study.
    server.Change(account, [](Server::Account& known) { known.sessions.resize(1); });
    StartAtHome();
    participant->PlayUntil("finish_assignment_header");
    robot->Tap("btn_done");
    robot->WaitFor("end_of_study_text");
    robot->LetTimePass(1);
    EXPECT_FALSE(Robot::Sees(Panel));
    robot->Tap("btn_continue");

    // Fails once only: after the popup the same button has to ask again and show the contact.
    server.Https().Inject(Fault::Fail(200, "{}").On(Contact).Times(1));
    robot->Tap("info_contact_title");
    robot->WaitFor("popup_contact_fail_text");
    robot->Tap("btn_ok");
    robot->Tap("info_contact_title");
    robot->WaitFor(Target::Text("Dr. Maria Sommer"));
    GoBack();

    participant->PlayToTheEnd();
    RestAtHome();
    EXPECT_FALSE(IsEnabled("btn_no_assignments_left"));
    Launch();
    RestAtHome();
    EXPECT_FALSE(Robot::Sees("end_of_study_text"));
}

TEST_F(HomeTest, OnAPhoneOnItsSideTheEndOfAStudySaysWhatHappensNowAboveItsButtons)
{
    account = "fade";
    options.size = QSize(915, 412);
    server.Change(account, [](Server::Account& known) { known.sessions.resize(1); });
    StartAtHome();
    participant->PlayUntil("finish_assignment_header");
    robot->Tap("btn_done");
    robot->Tap("btn_continue");
    const SceneObject& header = robot->WaitFor("end_of_study_second_screen_study_version_header");
    // The button around the label, since its upper edge is what the message must stay clear of.
    const SceneObject& contact = *robot->WaitFor("info_contact_title").GetComponentInParent<Selectable>()->Object();
    const SceneObject& message = robot->WaitFor("end_of_study_second_screen_study_version_text");
    // Y points up: the whole header and its message lie on the screen, above the buttons.
    EXPECT_LT(Reach::PointOf(header, {0, 1}).y, 412);
    EXPECT_GT(Reach::PointOf(message, {0, 0}).y, Reach::PointOf(contact, {0, 1}).y);
    robot->Tap(Target::Part("BackButton"));
    robot->WaitFor("end_of_study_text");
}

TEST_F(HomeTest, ACitizenScientistDeclinesTheNextStudyAndJoinsItLater)
{
    const QString query = "GET /api/v1/Subjects/citizen-science";
    BeCitizen();
    FinishStudy();
    StartAtHome();
    robot->LetTimePass(2);
    EXPECT_TRUE(Robot::Sees("end_of_study_text")) << "The question has pushed it aside.";
    robot->Tap("btn_continue");
    robot->WaitFor("join_next_study_question_text");
    // Forgets the requests made so far, so that the check below sees only what declining sets off.
    server.Https().ClearRequests();
    robot->Tap("btn_no_thanks");
    RestAtHome();
    EXPECT_THAT(Requests(query), IsEmpty());

    robot->Tap("btn_join_next_study");
    robot->WaitFor("btn_start_next_exercise");
    // The new study joins the list behind the old one and does not replace it.
    EXPECT_THAT(server.AccountOf(account).studyIds, ElementsAre(2, 3));
}

TEST_F(HomeTest, AJoinThatFailsIsToldOnceAndWhatMayPassIsOfferedAgain)
{
    const QString join = "PUT /api/v1/Subjects/citizen-science";
    // One entry for each PUT that failed, telling whether its request looks after the failure
    // itself.
    std::vector<bool> handlesOwnFailure;
    GetEventManager<ApiEvents>().AddListener(
        ApiEvents::FailResponseReceived, this, [&handlesOwnFailure](const ApiResponseArgs& args) {
            if (args.Request()->Http().method == Api::Method::Put)
                handlesOwnFailure.push_back(args.Request()->HandlesOwnFailure());
        });
    BeCitizen();
    FinishStudy();
    StartAtHome();
    robot->Tap("btn_continue");
    robot->Tap("btn_no_thanks");
    RestAtHome();

    // A refusal in the backend's own form is final, so there is one message and no second attempt
    // on offer.
    server.Https().Inject(Fault::Fail(400, R"({"errors": [{"errorCode": "InvalidRequest"}]})").On(join).Times(1));
    robot->Tap("btn_join_next_study");
    robot->WaitFor("join_next_study_failed_text");
    robot->LetTimePass(1.5);
    EXPECT_FALSE(Robot::Sees("try_again"));
    robot->Tap("btn_ok");
    // Time for a second popup about the same failure to turn up, which must not happen.
    robot->LetTimePass(1.5);
    EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));

    // A gateway's page with 503 may pass, so the general popup with its second attempt comes in
    // place of the final message.
    server.Https().Inject(Fault::Fail(503, "<html><body>Bad gateway</body></html>", "text/html").On(join).Times(1));
    robot->Tap("btn_join_next_study");
    robot->WaitFor("popup_header_critical_network_error");
    Photograph("join-server-problem");
    EXPECT_FALSE(Robot::Sees("join_next_study_failed_text"));
    robot->Tap("try_again");
    robot->WaitFor("btn_start_next_exercise");
    EXPECT_THAT(server.AccountOf(account).studyIds, ElementsAre(2, 3));
    EXPECT_THAT(handlesOwnFailure, ElementsAre(true, true));
}

TEST_F(HomeTest, AStudyThatOpensLaterIsOfferedOnTheHomePage)
{
    BeCitizen();
    FinishStudy();
    // The refusal stands for there being no study to join yet; the page then offers a notification
    // in place of the question.
    server.Https().Inject(Fault::Fail(400).On("GET /api/v1/Subjects/citizen-science"));
    StartAtHome();
    robot->Tap("btn_continue");
    robot->WaitFor("cs_new_study_email_notification_text");
    robot->Tap("btn_no_thanks");
    RestAtHome();
    EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));

    server.Https().ClearFaults();
    Launch();
    robot->WaitFor("join_next_study_question_text");
    robot->Tap("btn_yes_please");
    robot->WaitFor("btn_start_next_exercise");
    EXPECT_THAT(Requests("PUT /api/v1/Subjects/citizen-science"), SizeIs(1));
}

TEST_F(HomeTest, WhoeverAsksToBeToldOfTheNextStudyJoinsItOnceItIsOpen)
{
    BeCitizen();
    FinishStudy();
    server.Https().Inject(Fault::Fail(400).On("GET /api/v1/Subjects/citizen-science"));
    StartAtHome();
    robot->Tap("btn_continue");
    robot->Tap("btn_yes_please");
    robot->WaitFor("check_email_text");
    robot->Tap("btn_continue");
    RestAtHome();
    // The wish has been noted, so the button only says so and cannot be tapped again.
    EXPECT_FALSE(IsEnabled("btn_new_study_requested"));
    EXPECT_FALSE(Robot::Sees(Target::Part("BackButton")));

    server.Https().ClearFaults();
    Launch();
    // No question this time: the earlier wish is taken as the consent, and the start joins the
    // study exactly once.
    robot->WaitFor("btn_start_next_exercise");
    EXPECT_THAT(Requests("PUT /api/v1/Subjects/citizen-science"), SizeIs(1));
}

}
}
