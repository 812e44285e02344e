/*
 * Checks the list of finished tasks and the page behind each entry, from a task really played to
 * replies written by the test. Tests that need exact dates or texts put their own JSON in place of
 * the server's replies before the page asks for it. Others change the account before launch or let
 * single requests fail. What is then on screen is compared with what was earned, served or typed.
 */
#include "host/text/TextGraphic.h"
#include "journeys/HomeJourney.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Quorvane::Veltaro {
namespace {

using namespace testing;

// A target is a description that is looked up anew at each use, so these two can be shared by
// tests and used on different screens.
const Target Task = Target::Content("TaskButton");
const Target Stars = Target::Content("StarsRating");

class HistoryTest : public HomeJourney {
protected:
    // Starts from the home screen and returns once the list page is there. A test that expects the
    // page to stay closed has to tap for itself, or this wait would fail.
    void OpenHistory()
    {
        robot->Tap("tasks_short_text");
        robot->WaitFor("finished_assignments");
    }

    // A fault with status 200 works as a prepared reply. Unlike failOnce below, it sets no limit
    // on how often it is given.
    void Serve(const QString& route, const QByteArray& json)
    {
        server.Https().Inject(Fault::Fail(200, json).On(route));
    }
};

TEST_F(HistoryTest, AFinishedTaskIsFoundWithItsStarsAndAnswers)
{
    BeCitizen();
    StartAtHome();
    RestAtHome();
    OpenHistory();
    robot->WaitFor("tasks_no_finished_tasks_text");
    robot->Tap("btn_start_next_exercise");

    participant->PlayUntil(Target::Content("FinishHeader"));
    // Read before leaving the finish screen, as the history has to show the same texts later.
    const QStringList earned = OpenScreen::TextsOf(robot->WaitFor(Stars));
    robot->Tap(Stars);
    robot->WaitFor("result_info_text");
    GoBack();
    robot->Tap("btn_done");

    OpenHistory();
    // The list was empty before, so the one entry is the task just played. The tap below needs it,
    // hence the assertion that stops the test.
    ASSERT_THAT(Task.FindAll(), SizeIs(1));
    robot->Tap("task_type_pattern_separation");
    EXPECT_EQ(OpenScreen::TextsOf(robot->ScrollTo(Stars)), earned);
    Photograph("stars");
    robot->ScrollTo("descr_question_performance");
    Photograph("self-evaluation");
    robot->ScrollTo("your_answers");
    Photograph("answers");
    EXPECT_TRUE(Robot::Sees("about_the_test"));
    GoBack();
    robot->WaitFor(Task);
    GoBack();
    robot->WaitFor("tasks_short_text");
    EXPECT_EQ(Settings::NonPersistent().AppState(), AppState::WelcomeScreen);
}

TEST_F(HistoryTest, TasksAreListedNewestFirstAndMonthByMonth)
{
    // Has to be set before StartAtHome launches the app, since the expected titles and dates are
    // in English.
    language = "en-US";
    BeCitizen();
    StartAtHome();
    // The second is in January by its own clock only.
    Serve("Sessions/past", R"([
        {"sessionId": 1, "category": "FaceName", "startDate": "2023-12-05T10:00:00+00:00"},
        {"sessionId": 2, "category": "InsideOutsideRetrieval", "startDate": "2024-01-01T00:30:00+02:00"},
        {"sessionId": 3, "category": "Questionnaire", "startDate": "2022-12-24T10:00:00+00:00"},
        {"sessionId": 4, "category": "PatternCompletionLearning", "startDate": "2024-01-20T10:00:00+00:00"},
        {"sessionId": 5, "category": "DigitSymbol"},
        {"sessionId": 6, "category": "VisionTest", "startDate": "2023-12-01T10:00:00+00:00"}])");
    OpenHistory();
    robot->ScrollTo(Task.Nth(1));
    Photograph("list");
    const QStringList texts = Texts();
    // Three month headings and five tasks with a title and a date each make 13 texts. The order is
    // session 4, 2, 1, 6, 3. Session 2 starts at 22:30 on December 31 in UTC, yet stands under
    // January because its own offset of two hours counts. Session 6 gets the plain title "Task",
    // and session 5, which has no start date, is not among them.
    EXPECT_THAT(texts.mid(texts.indexOf("Finished tasks") + 1, 13),
        ElementsAre("January 2024", "Objects in rooms", "January 20, 2024 · part 1", "Inside or outside",
            "January 1, 2024 · part 2", "December 2023", "Faces and names", "December 5, 2023", "Task",
            "December 1, 2023", "December 2022", "Questionnaire", "December 24, 2022"));
}

TEST_F(HistoryTest, AFailedRequestOpensNoPageUnlessItsReplyIsNotNeeded)
{
    BeCitizen();
    // Gives the list one entry, which the last failOnce needs to tap.
    server.Change(account, [](Server::Account& known) {
        known.sessions[0].state = "Finished";
        known.sessions[0].startDate = QDateTime::currentDateTimeUtc();
    });
    StartAtHome();
    // Fails the route once, closes the popup, and leaves a second for a page that might still
    // open.
    const auto failOnce = [this](const QString& route, const Target& tapped) {
        server.Https().Inject(Fault::Fail(400, R"({"errors": [{"errorCode": "Unknown"}]})").On(route).Times(1));
        robot->Tap(tapped);
        robot->Tap("btn_ok");
        robot->LetTimePass(1);
    };

    failOnce("Sessions/past", "tasks_short_text");
    EXPECT_FALSE(Robot::Sees("finished_assignments"));
    EXPECT_EQ(Settings::NonPersistent().AppState(), AppState::WelcomeScreen);
    // This reply is not needed, so the list opens all the same. The next call proves it by tapping
    // a task there.
    failOnce("Sessions/ready", "tasks_short_text");
    failOnce("/statistics", Task);
    EXPECT_TRUE(Robot::Sees(Task));
}

TEST_F(HistoryTest, WhatAParticipantTypedIsShownAsItIs)
{
    const QString nickname = "<size=900>שלום 😀";
    // Markup, placeholders, right-to-left script with a joined emoji, a word that could pass for a
    // button's, and a text of 311 characters. Keep the long one last, as typed.back() is measured
    // below.
    const QStringList typed{"<b>bold</b> <size=900><sprite name=\"Star\"></noparse>",
        "50% of %name & {[x :Star:", "مرحبا بالعالم 👩‍👩‍👧 שלום", "Continue",
        QString("A long walk by the river. ").repeated(12).trimmed()};
    // An answer without answerText has to be shown as skipped.
    QJsonArray answers{QJsonObject{{"questionText", "Left out?"}}};
    for (const QString& text : typed)
        answers.append(QJsonObject{{"questionText", "And then?"}, {"answerText", text}});

    BeCitizen(nickname);
    StartAtHome();
    RestAtHome();
    EXPECT_TRUE(Robot::Sees(Target::Text(nickname)));

    Serve("Sessions/past", R"([{"sessionId": 1, "category": "Questionnaire", "startDate": "2024-01-20T10:00:00Z"}])");
    Serve("/subject-performance", R"({"paradigm": "None"})");
    Serve("/statistics", QJsonDocument({{"questionAnswers", answers}, {"concentrationLevel", "Good"}}).toJson());
    OpenHistory();
    robot->Tap(Task);
    robot->WaitFor("task_details_question_skipped");
    // Compares whole strings, so a tag swallowed or a placeholder filled in would fail. Other
    // texts on the page are allowed.
    EXPECT_THAT(Texts(), IsSupersetOf(typed));
    const auto* longest = robot->ScrollTo(Target::Text(typed.back())).GetComponent<TextGraphic>();
    Photograph("long");
    // The long answer has to fit the height of its text field, give or take 1.
    EXPECT_LE(longest->Excess().height(), 1);
    for (const char* section : {"about_the_test", "your_result", "your_self_evaluation"})
        EXPECT_FALSE(Robot::Sees(section)) << section;
}

}
}
