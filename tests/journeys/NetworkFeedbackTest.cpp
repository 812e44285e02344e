/*
 * Checks what the app shows while requests wait, fail or are sent offline, and what its offer to
 * try again really sends. Send() makes a plain request whose callbacks count successes and
 * failures. The tests bring trouble in through the server's faults, GoAway() or the device's
 * network, then compare the open popup and those counters. Both counters run through a whole test,
 * so each expected number includes all that came before it. The waiting indicator, the quiet holds
 * and a running exercise decide whether anything may be shown at all.
 */
#include "app/NetworkErrorPopups.h"
#include "app/WaitingIndicator.h"
#include "app/events/ExerciseEvents.h"
#include "app/events/UiEvents.h"
#include "exercise/run/ExerciseObserver.h"
#include "host/localization/Localization.h"
#include "host/localization/LocalizedString.h"
#include "journeys/FlowJourney.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/VersionApi.h"
#include "screens/flow/AppFlowObserver.h"
#include "screens/flow/network/NetworkCommunicationObserver.h"

namespace Quorvane::Veltaro {
namespace {

using namespace testing;

const Target Popup = Target::Screen("SystemPopup");
const Target Indicator = Target::Screen("WaitingIndicator");
const Target MainButton = Target::Content("MainButton");

class NetworkFeedbackTest : public FlowJourney {
protected:
    /// Not a developer scene, which is quiet while it runs.
    void SetUp() override
    {
        StartUp();
        robot->LetTimePass(1);
        // Drops the requests of the start, for which the second above leaves time, so that
        // Requests() holds only what a test sends.
        server.Https().ClearRequests();
    }

    // A request that is tried again keeps its callbacks and counts again for each failure, so
    // failures can exceed the number of calls to Send().
    void Send()
    {
        Api::Swagger::VersionApi().ApiV1VersionGetAsync([this] { ++successes; }, [this] { ++failures; });
    }

    // The hold ends on return, long before the reply comes. The request therefore has to remember
    // that it was sent quietly.
    void SendQuietly()
    {
        const ScopedHold quiet = NetworkErrorPopups::Quiet();
        Send();
    }

    /// Lets one request fail, and waits for what comes of it.
    void Fail(int status, const QByteArray& body = {}, const std::function<void()>& send = {})
    {
        // Lasts until it is cleared at the end, after 1.5 seconds for the reply and its popup. A
        // retry that a test taps later then gets through. Without a function of its own a plain
        // Send() is used.
        server.Https().Inject(Fault::Fail(status, body));
        send ? send() : Send();
        robot->LetTimePass(1.5);
        server.Https().ClearFaults();
    }

    // Empty when no popup is open, so an empty list of terms in a table stands for no popup.
    static QStringList PopupTexts() { return Robot::Sees(Popup) ? OpenScreen::TextsOf(*Popup.Find()) : QStringList(); }

    // Takes the list by value and changes its own copy. A text that is no key stays as it is,
    // which lets the tables mix keys with finished sentences.
    static QStringList Translated(QStringList terms)
    {
        for (QString& term : terms)
            term = LocalizedString(term).ToString();
        return terms;
    }

    int successes = 0;
    int failures = 0;
};

TEST_F(NetworkFeedbackTest, SaysWhatWentWrong)
{
    Localization::Import(
        u"Key,English [en-US],Deutsch [de-DE]\nerror_code_Wait,Wait %minutes% minutes,Wait %minutes% minutes\n",
        ImportMode::Merge);
    // The first error has a translation, so its description is ignored and %minutes% becomes 5.
    // The second has none and shows its description, markup included, as plain text. Joined, they
    // read "Wait 5 minutes As <b>sent</b>".
    const QByteArray twoErrors = R"({"errors": [
        {"errorCode": "Wait", "errorDescription": "Unused", "errorParameters": [{"name": "minutes", "value": 5}]},
        {"errorCode": "Unknown", "errorDescription": "As <b>sent</b>"}]})";
    // What a reply means decides: only a passing fault offers to try again, and none asks to close the app.
    const QStringList problem{"popup_header_critical_network_error", "popup_text_critical_network_error"};
    const QStringList general{"popup_header_default_error", "popup_message_unknown_error"};
    const QStringList both{"popup_header_default_error", "Wait 5 minutes As <b>sent</b>"};
    const QStringList ok{"btn_ok"};
    const QStringList againOrOk{"try_again", "btn_ok"};
    const QByteArray gateway = "<html><body><h1>503 Service Temporarily Unavailable</h1></body></html>";
    // Status, body and the texts expected in the popup, buttons last. The same two errors offer to
    // try again with 429 but not with 400, and are ignored with 302. A 400 without a proper list
    // of errors is treated like a server problem, and an empty 401 or 403 shows nothing.
    const std::tuple<int, QByteArray, QStringList> cases[] = {
        {400, twoErrors, both + ok},
        {403, twoErrors, both + ok},
        {409, twoErrors, both + ok},
        {429, twoErrors, both + againOrOk},
        {400, R"({"errors": []})", general + ok},
        {400, R"({"errors": [{"errorCode": "Unknown"}]})", general + ok},
        {0, "", general + againOrOk},
        // Not the backend's own word: something in its way, which may pass. A redirect is no error of the server.
        {302, "", general + againOrOk},
        {302, twoErrors, general + againOrOk},
        {403, "", {}},
        {404, "", problem + againOrOk},
        {400, "{}", problem + againOrOk},
        {400, R"({"errors": 7})", problem + againOrOk},
        {500, "<html>Internal error</html>", problem + againOrOk},
        {503, gateway, problem + againOrOk},
        {429, gateway, problem + againOrOk},
        {401, "", {}},
    };
    for (const auto& [status, body, terms] : cases) {
        SCOPED_TRACE(Format("{0} {1}", status, QString(body)).toStdString());
        Fail(status, body);
        EXPECT_EQ(PopupTexts(), Translated(terms));
        EXPECT_FALSE(Robot::Sees(Indicator));
        // Also holds for the rows without a popup: these were not silenced by a quiet hold.
        EXPECT_TRUE(TakeLog(LogType::Log).join('\n').contains("SuppresNetwork errors: False"));
        if (SceneObject* popup = Popup.Find()) {
            EXPECT_THAT(MainButton.Within(Popup).FindAll(), SizeIs(1));
            // Removed at once, since a popup still open would keep the next row's from showing.
            popup->DestroyImmediately();
        }
    }
    // One failure for each row: nothing was sent again behind the popup.
    EXPECT_EQ(failures, std::ssize(cases));
}

TEST_F(NetworkFeedbackTest, ShowsOnePopupAtATimeAndTriesAgain)
{
    Fail(503);
    Fail(400, R"({"errors": [{"errorDescription": "Second"}]})");
    // The button belongs to the first popup, which the second failure did not replace. Only the
    // 503 is sent again, hence one success.
    robot->Tap("try_again");
    robot->LetTimePass(1);
    EXPECT_EQ(successes, 1);
    EXPECT_THAT(PopupTexts(), IsEmpty());
}

TEST_F(NetworkFeedbackTest, AServerThatGoesAwayReplacesTheOpenPopupAndServesAgainWhenItIsBack)
{
    Fail(404, R"({"errors": []})");
    server.Https().GoAway();
    Send();
    robot->WaitFor("popup_header_no_internet");
    // One for the 404 and one for the refused connection. The popup of the 404 had no retry to
    // hand on, so the tap below brings a single success.
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(Robot::Sees("btn_ok"));

    server.Https().ComeBack();
    robot->Tap("try_again");
    robot->WaitUntil("the reply", [this] { return successes == 1; });
    EXPECT_THAT(PopupTexts(), IsEmpty());
}

TEST_F(NetworkFeedbackTest, ARequestSentOfflineCountsOnlyAfterTryingAgain)
{
    device.SetNetwork(NetworkReachability::NotReachable);
    Send();
    robot->LetTimePass(1);
    EXPECT_EQ(PopupTexts(), Translated({"popup_header_no_internet", "popup_message_no_internet", "try_again"}));
    // The server answers, as only the device claims to be offline, but the caller is told nothing
    // until the participant tries again.
    EXPECT_EQ(successes + failures, 0);
    device.SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);
    robot->Tap("try_again");
    EXPECT_EQ(successes, 1);
    // The one sent offline and its repeat; together they count as one success.
    EXPECT_THAT(Requests(), SizeIs(2));

    // One whose reply is still to come is not sent twice.
    robot->Pace().SetWaitsForNetwork(false);
    // Now the reply is still missing when try_again is tapped. The button then only lets it
    // through, so the server sees three requests in all and not four.
    server.Https().Inject(Fault::Hold());
    device.SetNetwork(NetworkReachability::NotReachable);
    Send();
    robot->Tap("try_again");
    server.Https().ClearFaults();
    robot->Pace().SetWaitsForNetwork(true);
    robot->LetTimePass(1);
    EXPECT_EQ(successes, 2);
    EXPECT_THAT(Requests(), SizeIs(3));

    // Nothing may be shown, and so nothing holds the reply back.
    {
        const ScopedHold hidden = WaitingIndicator::Hide();
        Send();
    }
    // The device is still offline here. With the indicator hidden when the request was sent, no
    // popup opens and the reply counts by itself.
    robot->LetTimePass(1);
    EXPECT_THAT(PopupTexts(), IsEmpty());
    EXPECT_EQ(successes, 3);
}

TEST_F(NetworkFeedbackTest, ARequestSentOfflineEndsAlsoWhenAnotherPopupTakesItsPlace)
{
    // The first request is sent with the link up and fails at the server, the second with the link
    // down. The two end up behind one popup.
    server.Https().GoAway();
    Send();
    device.SetNetwork(NetworkReachability::NotReachable);
    Send();
    // The first one's failure finds no connection, and its popup takes the place of the second one's.
    robot->WaitUntil("the first failure", [this] { return failures == 1; });
    robot->LetTimePass(1.5);
    device.SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);
    // The returning link sends both again while the server is still away: one failure before and
    // two now make three. The tap after ComeBack() then has to repeat both as well.
    robot->WaitUntil("both failures again", [this] { return failures == 3; });
    server.Https().ComeBack();
    robot->Tap("try_again");
    robot->WaitUntil("both replies", [this] { return successes == 2; });
}

TEST_F(NetworkFeedbackTest, ARefusedConnectionSwitchesNothingOff)
{
    server.Https().GoAway();
    Send();
    robot->WaitFor("popup_header_no_internet");
    robot->Tap("btn_ok");
    server.Https().ComeBack();
    // The rest repeats the usual signs after the dismissed popup: the indicator for a slow
    // request, and the popup for one sent offline.
    EXPECT_FALSE(WaitingIndicator::IsHidden());

    robot->Pace().SetWaitsForNetwork(false);
    server.Https().Inject(Fault::Hold());
    Send();
    EXPECT_TRUE(Robot::Sees(Indicator));
    server.Https().ClearFaults();
    robot->Pace().SetWaitsForNetwork(true);
    robot->WaitUntil("the reply", [this] { return successes == 1; });

    device.SetNetwork(NetworkReachability::NotReachable);
    Send();
    robot->WaitFor("popup_message_no_internet");
}

TEST_F(NetworkFeedbackTest, TheIndicatorStaysBetweenRequestsAndANewRequestEndsNoWait)
{
    bool hasWaited = false;
    // The callback is due after three seconds, whatever requests come and go in the meantime.
    NetworkCommunicationObserver::Instance().ShowWaitingIndicatorWhileWaiting([&hasWaited] { hasWaited = true; }, 3);
    // Tied to this very object, unlike Indicator, which finds whichever one is open. Seeing it
    // again below proves that it stayed and was not closed and opened anew.
    const Target first(&robot->WaitFor(Indicator));
    Send();
    robot->Frame();
    ASSERT_EQ(successes, 1);

    robot->Pace().SetWaitsForNetwork(false);
    server.Https().Inject(Fault::Hold());
    Send();
    // The three seconds end while the second request is held: the wait is reported as over, but
    // the indicator stays for the request.
    robot->LetTimePass(3);
    EXPECT_TRUE(hasWaited);
    EXPECT_TRUE(Robot::Sees(first));

    server.Https().ClearFaults();
    robot->Pace().SetWaitsForNetwork(true);
    robot->LetTimePass(0.2);
    EXPECT_FALSE(Robot::Sees(Indicator));
    Send();
    EXPECT_TRUE(Robot::Sees(Indicator));
}

TEST_F(NetworkFeedbackTest, ALoadingScreenCountsAndAnExerciseIsNeverCovered)
{
    const auto startLoading = [this] {
        Broadcast(this, ApiEvents::StartLoadingProgress, StartLoadingArgs(4, "Pictures"));
    };
    // The second round has to show 50% again, which it would not if the count of the first were
    // carried on.
    for (int round = 0; round < 2; ++round) {
        startLoading();
        Send();
        Broadcast(this, ApiEvents::ContentDownloaded);
        EXPECT_THAT(OpenScreen::All(), Contains(Property(&OpenScreen::Texts, UnorderedElementsAre("50%", "Pictures"))));
        EXPECT_FALSE(Robot::Sees(Indicator));
        Broadcast(this, ApiEvents::EndLoadingProgress);
        robot->Frame();
    }

    // These two would run the exercise, and what follows it.
    ExerciseObserver::Instance().SetEnabled(false);
    AppFlowObserver::Instance().SetEnabled(false);
    const auto isNothingOpen = [] { return !Robot::Sees(Popup) && !Robot::Sees(Indicator); };
    // From the start of its load, also for a request sent before.
    Fail(503, {}, [this] {
        Send();
        Broadcast(this, ExerciseEvents::StartExerciseRequested, ExerciseRequestArgs(1, false));
    });
    // The request went out before the exercise was asked for and failed after it. The state at the
    // failure decides, not the one at sending.
    EXPECT_TRUE(isNothingOpen());
    Fail(503);
    EXPECT_TRUE(isNothingOpen());
    Broadcast(this, ExerciseEvents::ExerciseStarted);
    startLoading();
    Send();
    EXPECT_TRUE(isNothingOpen());
    Fail(500);
    EXPECT_TRUE(isNothingOpen());
    // Nor is it covered by a request sent offline, whose reply comes all the same.
    device.SetNetwork(NetworkReachability::NotReachable);
    // Taken as a starting point, because the reply has to come without a tap: no popup may open
    // that could offer one.
    const int before = successes;
    Send();
    robot->WaitUntil("the reply", [&] { return successes > before; });
    EXPECT_TRUE(isNothingOpen());
    device.SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);

    // Ends the silence, and the same failure opens its popup again.
    Broadcast(this, ExerciseEvents::ExerciseOver);
    Fail(500);
    EXPECT_TRUE(Robot::Sees(Popup));
}

TEST_F(NetworkFeedbackTest, ARequestSentQuietlyStaysQuietAndOthersDoNot)
{
    // Its failure comes after the hold has ended.
    Fail(503, {}, [this] { SendQuietly(); });
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(Robot::Sees(Popup));
    EXPECT_FALSE(NetworkErrorPopups::AreQuiet());
    EXPECT_TRUE(TakeLog(LogType::Log).join('\n').contains("SuppresNetwork errors: True"));

    // Offline, it is not held back behind the popup either.
    device.SetNetwork(NetworkReachability::NotReachable);
    // Compare a plain Send() offline, which counts only after try_again.
    SendQuietly();
    robot->WaitUntil("the reply", [this] { return successes == 1; });
    EXPECT_FALSE(Robot::Sees(Popup));
    device.SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);

    // A hold of one caller leaves the requests of another as they are.
    server.Https().Inject(Fault::Fail(503).Times(2));
    SendQuietly();
    // Both fail, but only this one opens a popup. Trying again repeats it alone: one success from
    // before and one now make two, and three would mean that the quiet one was sent again.
    Send();
    robot->WaitUntil("both failures", [this] { return failures == 3; });
    robot->WaitFor("popup_header_critical_network_error");
    robot->Tap("try_again");
    robot->WaitUntil("the reply", [this] { return successes == 2; });
    EXPECT_FALSE(Robot::Sees(Popup));

    // Nor while the other caller's hold lives.
    server.Https().Inject(Fault::Fail(503).Times(1));
    Send();
    {
        // Taken after the request was sent, so it must not silence that request's failure.
        const ScopedHold quiet = NetworkErrorPopups::Quiet();
        robot->LetTimePass(1.5);
        EXPECT_EQ(failures, 4);
        EXPECT_TRUE(Robot::Sees("popup_header_critical_network_error"));
    }
}

TEST_F(NetworkFeedbackTest, ANoConnectionPopupOffersAgainTheRetryOfThePopupItReplaces)
{
    Fail(503);
    robot->WaitFor("popup_header_critical_network_error");
    server.Https().GoAway();
    Send();
    robot->WaitFor("popup_header_no_internet");
    EXPECT_EQ(failures, 2);
    server.Https().ComeBack();
    robot->Tap("try_again");
    // The new popup took over the retry of the 503 and added its own, so one tap brings both
    // replies.
    robot->WaitUntil("both replies", [this] { return successes == 2; });
    EXPECT_THAT(PopupTexts(), IsEmpty());
}

TEST_F(NetworkFeedbackTest, ANoConnectionPopupTriesAgainByItselfOnceTheConnectionIsBack)
{
    // Told by a ping at the retry pace while nothing else goes through.
    server.Https().GoAway();
    Send();
    robot->WaitFor("popup_header_no_internet");
    EXPECT_EQ(
        PopupTexts(), Translated({"popup_header_no_internet", "popup_message_no_internet", "try_again", "btn_ok"}));
    // Of the two buttons, trying again is the prominent one.
    EXPECT_EQ(OpenScreen::TextsOf(robot->WaitFor(MainButton.Within(Popup))), Translated({"try_again"}));
    Photograph("no-internet");
    robot->LetTimePass(10);
    EXPECT_TRUE(Robot::Sees(Popup));
    server.Https().ComeBack();
    // Nothing is tapped: the popup closes and the request is repeated once a ping gets through.
    robot->WaitUntilGone(Popup);
    robot->WaitUntil("the reply", [this] { return successes == 1; });

    // Told by the first reply that comes.
    server.Https().GoAway();
    Send();
    robot->WaitFor("popup_header_no_internet");
    // Lets the pauses between pings grow. From half a second and doubling, they fall near 0.5,
    // 1.5, 3.5, 7.5, 15.5 and 31.5 seconds. Half a second after the server's return no ping is
    // due, so only the quiet request's reply can have closed the popup.
    robot->LetTimePass(20);
    server.Https().ComeBack();
    SendQuietly();
    robot->LetTimePass(0.5);
    EXPECT_FALSE(Robot::Sees(Popup));
    // The first part's success, the quiet request and the repeated one.
    robot->WaitUntil("both replies", [this] { return successes == 3; });

    // Told by the device, for a request sent while it had no link.
    device.SetNetwork(NetworkReachability::NotReachable);
    Send();
    robot->WaitFor("popup_header_no_internet");
    robot->LetTimePass(20);
    device.SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);
    robot->LetTimePass(0.5);
    EXPECT_FALSE(Robot::Sees(Popup));
    robot->WaitUntil("the reply", [this] { return successes == 4; });
    // Both come from the server being away; the request sent offline was held back and never
    // counted as failed.
    EXPECT_EQ(failures, 2);
}

TEST_F(NetworkFeedbackTest, AnUnexpectedErrorCanBeReported)
{
    auto& observer = NetworkCommunicationObserver::Instance();
    int reports = 0;
    // Counts by reference into a local, which has to outlive the tap below.
    observer.IssueReportRequested().Connect(this, [&reports](bool) { ++reports; });
    // A failure without a response cannot be explained.
    Broadcast(this, ApiEvents::FailResponseReceived, ApiResponseArgs());
    robot->WaitFor("popup_unexpected_error");
    EXPECT_TRUE(Robot::Sees("btn_ok"));
    robot->Tap("btn_send_bug_report");
    EXPECT_EQ(reports, 1);
}

TEST_F(NetworkFeedbackTest, ANewNotificationStartsItsTimeAfresh)
{
    for (const char* text : {"First", "Second"}) {
        // Shown for 1.5 seconds, the text is still visible after 2.2 and gone after 2.7. "Second"
        // arrives while "First" is still there; if it only used up the time left, it would be gone
        // at its own 2.2.
        Broadcast(this, UiEvents::SmallNotificationRequested, SmallNotificationArgs(text, Emoji::Info, 1.5f));
        robot->LetTimePass(2.2);
        EXPECT_TRUE(Robot::Sees(text));
    }
    robot->LetTimePass(0.5);
    EXPECT_FALSE(Robot::Sees("Second"));
}

}
}
