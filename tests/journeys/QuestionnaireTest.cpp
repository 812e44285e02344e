/*
 * Plays a questionnaire through the user interface and compares what the server received with what
 * was entered. SetUp stops at the first question; from there the helpers enter a value, confirm it
 * and wait until that question is gone, so the calls in a test must follow the order of the steps.
 * FinishAndReadUploads then plays to the end of the session and turns the stored uploads into
 * short strings, in the order of the server's list.
 */
#include "app/localization/Loca.h"
#include "devtools/robot/players/Pickers.h"
#include "host/controls/Slider.h"
#include "journeys/FlowJourney.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Quorvane::Veltaro {
namespace {

using testing::ElementsAre;

class QuestionnaireTest : public FlowJourney {
protected:
    void SetUp() override
    {
        account = "questions";
        Launch();
        participant->PlayUntil(Target::Screen("Question"));
    }

    /// Does that on the question screen, confirms, and waits for what comes next.
    void Answer(const Action& enter)
    {
        // Refers to this very question. The next one is found under the same screen name, so
        // waiting for the name to vanish could miss the change; the reference turns empty once
        // this object is gone.
        const Ref<SceneObject> screen = &robot->WaitFor(Target::Screen("Question"));
        enter();
        robot->Tap("btn_continue");
        robot->WaitUntil("the question to close", [&screen] { return !screen; });
    }

    /// By position, so that it holds in any language.
    void Choose(const char* buttons, const std::vector<size_t>& positions)
    {
        Answer([&] {
            for (const size_t position : positions)
                robot->Tap(Target::Content(buttons).Nth(position));
        });
    }

    void Write(const QString& text)
    {
        Answer([&] { robot->Fill(Field(), text); });
    }

    // Confirms the picker but not the question, so one Answer can hold several picks.
    void Pick(size_t button, const Action& pick)
    {
        robot->Tap(Target::Content("PickerButton").Nth(button));
        pick();
        robot->Tap("btn_ok");
    }

    void PickDay(QDate date)
    {
        Answer([&] { Pick(0, [&] { PickDate(*robot, date); }); });
    }

    void Skip()
    {
        robot->Tap(Target::Part("CloseButton").Within(Target::Screen("Question")));
        robot->Tap("btn_skip_question");
    }

    /// Plays the rest, and gives "step status answer" for each upload. Of a choice, only the id is kept.
    QStringList FinishAndReadUploads()
    {
        // The answers are read after the server has marked the session as finished, so late
        // uploads are not missed.
        participant->PlayUntil(
            "the end of the session", [this] { return server.AccountOf(account).sessions[0].state == "Finished"; });
        QStringList uploads;
        // The copy made in the loop header lives as long as the loop, which keeps the references
        // to its answers valid.
        for (const Server::Account known = server.AccountOf(account); const auto& upload : known.sessions[0].answers) {
            const QJsonObject body = QJsonDocument::fromJson(upload.body.toUtf8()).object();
            QString answer = body["answer"].toVariant().toString();
            if (body["answer"].isArray()) {
                QStringList ids;
                for (const QJsonValue choice : body["answer"].toArray())
                    ids += choice["id"].toString();
                answer = '[' + ids.join(',') + ']';
            }
            // A skipped step without a value leaves an empty answer, and trimming drops the space
            // before it: "103 Skipped". An empty choice list still shows its brackets: "102
            // Skipped []".
            uploads += Format("{0} {1} {2}", upload.stepId, body["stepStatus"].toString(), answer).trimmed();
        }
        return uploads;
    }
};

TEST_F(QuestionnaireTest, EveryPresentationUploadsWhatWasEntered)
{
    Choose("ButtonWithSpaceSingleAnswer", {1});
    Answer([&] { Pick(0, [&] { PickTime(*robot, TimeSpan(6, 45, 0)); }); });
    Answer([&] {
        ExpectGreySaying("btn_continue", "answer_missing_slider");
        Photograph("slider-untouched");
        robot->Tap(Target::With<Slider>(), {0.68f, 0.5f});
    });
    Answer([&] {
        // 33 is no multiple of 5, so the hint names its neighbours 30 and 35; 15 fits and goes
        // through.
        robot->Fill(Field(), "33");
        const auto steps = Loca::Get("number_in_steps", {{"step", "5"}, {"below", "30"}, {"above", "35"}});
        ExpectGreySaying("btn_continue", Target::Text(steps.ToString()));
        Photograph("steps-of-5");
        robot->Fill(Field(), "15");
    });
    Choose("ButtonWithSpaceSingleAnswer", {0});
    Write("Minka");
    Choose("ButtonWithSpace", {0, 3, 5});
    Answer([&] {
        robot->Tap(Target::Content("PickerButton"));
        // Its first page offers the last ten years that can be chosen.
        robot->WaitFor(Target::Text("2001 – 2010"));
        Photograph("year-of-birth");
        // The day and month do not reach the upload here: step 109 sends just 1948.
        PickDate(*robot, {1948, 1, 1});
        robot->Tap("btn_ok");
    });
    PickDay({1972, 2, 29});
    // Step 111 uploads the month alone, so 1 May 1972 arrives as 5.
    PickDay({1972, 5, 1});
    PickDay({2021, 11, 3});
    Answer([&] {
        // The time is entered first, through the second button, and does not suffice to continue;
        // with the date, both arrive as one value, 2024-03-09T17:05.
        Pick(1, [&] { PickTime(*robot, TimeSpan(17, 5, 0)); });
        EXPECT_FALSE(IsEnabled("btn_continue"));
        Pick(0, [&] { PickDate(*robot, {2024, 3, 9}); });
    });
    participant->PlayUntil(Field());
    Write("robin@example.org");
    Write("+493023125000");
    Answer([&] {
        robot->Fill(Field(), "Tea <b>with</b> friends");
        robot->PressKey(Qt::Key_Return);
        // Once the list is taller than the window, the question stays pinned above it, and its copy in the list hides.
        const Target pinned = Target::Part("Question");
        robot->Tap(Robot::Sees(pinned) ? pinned : Target::Content("TextAutoHeightWithButtonBold"));
        robot->WaitFor("more_information");
        GoBack();
    });

    EXPECT_THAT(FinishAndReadUploads(),
        ElementsAre("102 Answered [fairly]", "103 Answered 06:45:00", "104 Answered 7", "105 Answered 15",
            "106 Answered [yes]", "107 Answered Minka", "108 Answered [reading,swimming,friends]", "109 Answered 1948",
            "110 Answered 1972-02-29T00:00:00+00:00", "111 Answered 5", "112 Answered 2021-11-03T00:00:00+00:00",
            "113 Answered 2024-03-09T17:05:00+00:00", "115 Answered robin@example.org", "116 Answered +493023125000",
            "117 Answered Tea <b>with</b> friends"));
}

TEST_F(QuestionnaireTest, SkipsAreUploadedEmptyAndADependentQuestionIsLeftOut)
{
    // A choice tapped before the skip must not be uploaded: step 102 still arrives as "Skipped
    // []".
    robot->Tap(Target::Content("ButtonWithSpaceSingleAnswer"));
    for (int skips = 0; skips < 4; ++skips)
        Skip();
    Choose("ButtonWithSpaceSingleAnswer", {1});

    const QStringList uploads = FinishAndReadUploads();
    EXPECT_THAT(uploads.mid(0, 5),
        ElementsAre("102 Skipped []", "103 Skipped", "104 Skipped", "105 Skipped", "106 Answered [no]"));
    EXPECT_EQ(uploads.filter(QRegularExpression("^107")), QStringList());
    // Of the fifteen uploads in the test above, four are skipped here and 107 falls away with the
    // "no" to 106, which leaves ten.
    EXPECT_EQ(uploads.filter("Answered").size(), 10);
}

}
}
