#include "app/events/ParadigmEvents.h"
#include "app/events/UiEvents.h"
#include "app/localization/Loca.h"
#include "devtools/robot/driver/Reach.h"
#include "devtools/robot/players/TrialPlayer.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/paradigms/ParadigmSteps.h"
#include "exercise/run/paradigms/PatternCompletionObserver.h"
#include "exercise/run/paradigms/PatternSeparationFadeObserver.h"
#include "exercise/run/paradigms/RepeatedLearningObserver.h"
#include "exercise/run/paradigms/VisionTestObserver.h"
#include "exercise/run/queue/AnswerStepObserver.h"
#include "host/app/Screen.h"
#include "host/controls/ScrollRect.h"
#include "host/frames/FrameLoop.h"
#include "host/input/PresentationGate.h"
#include "journeys/FlowJourney.h"
#include "screens/exercise/paradigms/TrialLayout.h"
#include "ui/framework/layers/LayoutManager.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStyleHints>

namespace Quorvane::Veltaro {
namespace {

using testing::ElementsAre;

constexpr QJsonValue::Type Absent = QJsonValue::Undefined;

/// Known taps in the demo assignments, and what the server gets for them.
class ParadigmJourney : public FlowJourney {
protected:
    /// Starts one of the account's assignments, counted from 0.
    void Begin(const QString& name, int assignment = 0)
    {
        account = name;
        server.Change(account, [assignment](Server::Account& changed) {
            changed.sessions = {changed.sessions.at(assignment)};
            changed.sessions.front().scheduledOn = QDateTime::currentDateTimeUtc().addSecs(-1);
        });
        StartAtHome();
        Broadcast(this, ExerciseEvents::StartExerciseRequested,
            ExerciseRequestArgs(Settings::Exercise().AssignmentId(), false));
    }

    /// Plays through explanations and training, until a question that counts has just come on screen.
    template <class TStep>
    std::shared_ptr<TStep> NextQuestion()
    {
        participant->PlayUntil("the next question", [] {
            const auto step = ExerciseDefinition::CurrentStepAs<TStep>();
            return step && !step->IsTraining() && !TrialPlayer::AnswersOnOffer().empty();
        });
        return ExerciseDefinition::CurrentStepAs<TStep>();
    }

    void TapAfter(double seconds, const Target& target, Vector2 share = {0.5f, 0.5f})
    {
        robot->LetTimePass(seconds);
        ASSERT_TRUE(robot->TryTap(target, share));
        // The inspector is to see the feedback too, once it has faded in.
        if (TrialPlayer::AnswersOnOffer().empty()) {
            robot->LetTimePass(0.5);
            robot->Eyes().Look();
        }
    }

    static void Skip()
    {
        Broadcast("Test", ExerciseEvents::StepSkipped, StepArgs(ExerciseDefinition::Current()->CurrentStep()));
    }

    /// Waits for the next upload, which must hold these members.
    QJsonObject ExpectUpload(const QString& path, const QString& status, const std::map<QString, QJsonValue>& members)
    {
        robot->WaitUntil("an upload", [this] { return server.AnswerLines().size() > _uploads; });
        const QJsonObject line = QJsonDocument::fromJson(server.AnswerLines().at(_uploads++)).object();
        const QJsonObject body = line["body"].toObject();
        SCOPED_TRACE(QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString());
        EXPECT_EQ(line["path"].toString(), "/api/v1/answers/paradigms/" + path);
        EXPECT_EQ(body["stepStatus"].toString(), status);
        for (const auto& [name, value] : members)
            EXPECT_TRUE(body[name] == value) << name.toStdString();
        return body;
    }

    static void ExpectReaction(const QJsonObject& body, double seconds)
    {
        // A time limit ends early by the time that a picture takes to reach the screen.
        const double tolerance = 0.002 + (body["stepStatus"] == "TimedOut" ? Pacer::FrameSeconds : 0);
        EXPECT_NEAR(TimeSpan::TryParse(body["reactionTime"].toString()).value().TotalSeconds(), seconds, tolerance);
    }

    static Vector2 PositionOf(const QJsonObject& body)
    {
        return QPointF(body["clickedPosition"]["x"].toDouble(), body["clickedPosition"]["y"].toDouble());
    }

    /// Taps into the first level's area, and beside that of the second; lets one level time out, and skips the last.
    template <class TStep>
    void PlayTwoChangeTrials(const QString& path)
    {
        const Target picture = Target::Part("StimulusImage");
        auto step = NextQuestion<TStep>();
        const auto expected = [&](int level, QJsonValue answer) {
            return std::map<QString, QJsonValue>{{"stepId", step->StepId()}, {"stimulusId", step->Stimuli()[level]->Id},
                {"answerNumber", level == 0 ? "FirstAnswer" : "SecondAnswer"}, {"answer", answer},
                {"expectedAnswer", step->IsSameImage(level) ? "Same" : "Different"}};
        };

        const Vector2 inside = AreaOf(*step->Stimuli()[0]).center();
        TapAfter(1, picture, inside);
        const QJsonObject hit = ExpectUpload(path, "Answered", expected(0, "Different"));
        EXPECT_LT(Vector2::Distance(PositionOf(hit), inside), 0.005);
        EXPECT_FALSE(hit.contains("distance"));
        ExpectReaction(hit, 1);

        NextQuestion<TStep>();
        const QRectF area = AreaOf(*step->Stimuli()[1]);
        const Vector2 beside = QPointF(area.left() > 0.1 ? area.left() - 0.1 : area.right() + 0.1, area.center().y());
        TapAfter(2.5, picture, beside);
        const QJsonObject miss = ExpectUpload(path, "Answered", expected(1, "Different"));
        const float millimetresPerPixel = 25.4f / Screen::Dpi();
        EXPECT_NEAR(miss["distance"].toDouble() / millimetresPerPixel, 0.1 * picture.Find()->Size().x, 1);
        ExpectReaction(miss, 2.5);

        step = NextQuestion<TStep>();
        const QJsonObject late = ExpectUpload(path, "TimedOut", expected(0, Absent));
        EXPECT_EQ(PositionOf(late), Vector2());
        ExpectReaction(late, 8);
        NextQuestion<TStep>();
        Skip();
        ExpectUpload(path, "Skipped", expected(1, Absent));
    }

    Server::Session Session() { return server.AccountOf(account).sessions.front(); }

private:
    /// The demo's areas are rectangles.
    static QRectF AreaOf(const ChangeStimulus& stimulus)
    {
        QPolygonF corners;
        for (const Api::NormalizedPoint& point : *stimulus.Areas.at(0).Points())
            corners += point.ToVector2();
        return corners.boundingRect();
    }

    qsizetype _uploads = 0;
};

TEST_F(ParadigmJourney, OnItsSideThePauseShowsWholeWithoutAScroll)
{
    for (const auto& [tongue, size] : {std::pair("de-DE", QSize(1280, 720)), {"de-DE", QSize(915, 412)},
             {"en-US", QSize(915, 412)}, {"en-US", QSize(1366, 768)}}) {
        SCOPED_TRACE(Format("{0} {1}x{2}", tongue, size.width(), size.height()).toStdString());
        language = tongue;
        options.size = size;
        Begin("fade");
        NextQuestion<FadeLearningStep>();
        robot->Tap(Target::Part("PauseButton"));
        const SceneObject& words = robot->WaitFor("info_duration_resume_exercise");
        robot->Settle();
        const ScrollRect& box = *words.GetComponentInParent<ScrollRect>();
        // Y points up: the card with its countdown and its text lies within the popup's view.
        EXPECT_GE(Reach::PointOf(*box.Content(), {0, 0}).y + 1, Reach::PointOf(*box.Viewport(), {0, 0}).y);
        EXPECT_LE(Reach::PointOf(*box.Content(), {0, 1}).y, Reach::PointOf(*box.Viewport(), {0, 1}).y + 1);
        robot->Tap("btn_resume_exercise");
        robot->WaitUntil("the task again", [] { return !Robot::Sees(Target::Screen("SystemPopup")); });
    }
}

TEST_F(ParadigmJourney, FadeLearningWithAPause)
{
    const auto expected = [](const FadeLearningStep& step, QJsonValue answer) {
        // The first two scenes of the demo are rooms.
        return std::map<QString, QJsonValue>{{"stepId", step.StepId()}, {"stimulusId", step.Stimulus()->Id},
            {"answer", answer}, {"expectedAnswer", step.Stimulus()->Id <= 2 ? "Inside" : "Outside"}};
    };
    Begin("fade");
    auto step = NextQuestion<FadeLearningStep>();
    TapAfter(1, "btn_inside");
    ExpectReaction(ExpectUpload("fade/learning", "Answered", expected(*step, "Inside")), 1);

    step = NextQuestion<FadeLearningStep>();
    robot->Tap(Target::Part("PauseButton"));
    robot->LetTimePass(7 - 2 * Pacer::FrameSeconds);
    robot->Tap("btn_resume_exercise");
    TapAfter(3.5, "btn_outside");
    ExpectReaction(ExpectUpload("fade/learning", "Answered", expected(*step, "Outside")), 10.5);
    EXPECT_THAT(Session().pauses, ElementsAre("0.00:00:06"));

    step = NextQuestion<FadeLearningStep>();
    ExpectReaction(ExpectUpload("fade/learning", "TimedOut", expected(*step, Absent)), 4);
    step = NextQuestion<FadeLearningStep>();
    Skip();
    ExpectUpload("fade/learning", "Skipped", expected(*step, Absent));
}

TEST_F(ParadigmJourney, APauseThatFailsOpensNoPopupOverTheTrials)
{
    Begin("fade");
    NextQuestion<FadeLearningStep>();
    TapAfter(1, "btn_inside");
    ExpectUpload("fade/learning", "Answered", {});
    robot->WaitUntil("the queue", [] { return AnswerStepObserver::Instance().HoldsNothingUp(); });

    server.Https().Inject(Fault::Fail(503).On("POST .*/Sessions/pauses"));
    NextQuestion<FadeLearningStep>();
    robot->Tap(Target::Part("PauseButton"));
    robot->LetTimePass(2);
    robot->Tap("btn_resume_exercise");
    robot->WaitUntil("the pause's reply", [this] { return !Requests("POST .*/Sessions/pauses").isEmpty(); });
    robot->LetTimePass(1.5);
    Photograph("after-failed-pause");
    EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
    EXPECT_FALSE(TrialPlayer::AnswersOnOffer().empty());
}

TEST_F(ParadigmJourney, FadeRetrieval)
{
    const auto expected = [](const FadeRetrievalStep& step, QJsonValue answer) {
        // The demo's learning set holds the first four scenes.
        return std::map<QString, QJsonValue>{{"stimulusId", step.Stimulus()->Id}, {"answer", answer},
            {"expectedAnswer", step.Stimulus()->Id <= 4 ? "Seen" : "NotSeen"}};
    };
    Begin("fade", 1);
    for (const auto& [button, answer] :
        {std::pair("btn_yes", "Seen"), std::pair("btn_no", "NotSeen"), std::pair("btn_unsure", "NotSure")}) {
        const auto step = NextQuestion<FadeRetrievalStep>();
        TapAfter(0.75, button);
        ExpectReaction(ExpectUpload("fade/retrieval", "Answered", expected(*step, answer)), 0.75);
    }
    auto step = NextQuestion<FadeRetrievalStep>();
    ExpectReaction(ExpectUpload("fade/retrieval", "TimedOut", expected(*step, Absent)), 6);
    step = NextQuestion<FadeRetrievalStep>();
    Skip();
    ExpectUpload("fade/retrieval", "Skipped", expected(*step, Absent));
}

TEST_F(ParadigmJourney, PatternSeparationOfOnePicture)
{
    Begin("pattern-separation");
    const auto step = NextQuestion<PatternSeparationLearningStep>();
    TapAfter(1.5, "btn_pattern_separation_nothing_changed");
    const QJsonObject body = ExpectUpload(
        "pattern-separation", "Answered", {{"answerNumber", "FirstAnswer"}, {"answer", "Same"}, {"distance", Absent}});
    EXPECT_EQ(PositionOf(body), Vector2());
    ExpectReaction(body, 1.5);
    EXPECT_TRUE(Robot::Sees(step->IsSameImage(0) ? "notify_correct" : "notify_wrong"));
    EXPECT_NE(NextQuestion<PatternSeparationLearningStep>(), step);
}

TEST_F(ParadigmJourney, PatternSeparationOfTwoPictures)
{
    Begin("pattern-separation", 1);
    PlayTwoChangeTrials<PatternSeparationLearningStep>("pattern-separation");
}

TEST_F(ParadigmJourney, RepeatedLearning)
{
    Begin("repeated-learning");
    PlayTwoChangeTrials<RepeatedLearningStep>("repeated-learning");
}

class PatternCompletionJourney : public ParadigmJourney, public testing::WithParamInterface<int> { };

TEST_P(PatternCompletionJourney, Rooms)
{
    const auto expected = [](const PatternCompletionStep& step, QJsonValue answer) {
        return std::map<QString, QJsonValue>{
            {"stimulusId", step.Stimulus()->Id}, {"answer", answer}, {"expectedAnswer", ToText(step.AskedObject())}};
    };
    Begin("pattern-completion", GetParam());
    auto step = NextQuestion<PatternCompletionStep>();
    TapAfter(2, PatternCompletionObserver::Instance().Layout().ToggleOf(PatternCompletionAnswer::ObjectC)->Object());
    const char* stranger = GetParam() == 0 ? "ObjectCLearning" : "ObjectCRetrieval";
    ExpectReaction(ExpectUpload("pattern-completion", "Answered", expected(*step, stranger)), 2);

    step = NextQuestion<PatternCompletionStep>();
    ExpectReaction(ExpectUpload("pattern-completion", "TimedOut", expected(*step, Absent)), 8);
    step = NextQuestion<PatternCompletionStep>();
    Skip();
    ExpectUpload("pattern-completion", "Skipped", expected(*step, Absent));
}

INSTANTIATE_TEST_SUITE_P(LearningAndRetrieval, PatternCompletionJourney, testing::Values(0, 1));

TEST_F(ParadigmJourney, FaceName)
{
    const auto expected = [](const FaceNameStep& step, QJsonValue selected) {
        return std::map<QString, QJsonValue>{{"stepId", step.StepId()}, {"stimulusId", step.Stimulus()->Id},
            {"selectedNameId", selected}, {"distractorNameId", step.DistractionNameId()}};
    };
    Begin("face-name");
    auto step = NextQuestion<FaceNameStep>();
    TapAfter(1.25, Target::Text(step->Stimulus()->Name));
    // In the demo, face N has the name 100 + N.
    ExpectReaction(ExpectUpload("face-name", "Answered", expected(*step, 100 + step->Stimulus()->Id)), 1.25);
    EXPECT_TRUE(Robot::Sees("notify_correct"));

    step = NextQuestion<FaceNameStep>();
    TapAfter(0.5, Target::Text(step->DistractionName()));
    ExpectUpload("face-name", "Answered", expected(*step, step->DistractionNameId()));
    EXPECT_TRUE(Robot::Sees("notify_wrong"));

    robot->WaitUntil("the next face", [step] { return ExerciseDefinition::CurrentStepAs<FaceNameStep>() != step; });
    robot->LetTimePass(0.25);
    EXPECT_FALSE(Robot::Sees("notify_wrong")) << "the word on the previous face covers the next one's question";
    step = NextQuestion<FaceNameStep>();
    ExpectReaction(ExpectUpload("face-name", "TimedOut", expected(*step, Absent)), 6);
    // "Time is up" comes with the next face, whose question shows only once the word has gone.
    bool wordCame = false;
    robot->WaitUntil("the word's end", [&wordCame] {
        const bool word = Robot::Sees("notify_timeout");
        wordCame |= word;
        EXPECT_FALSE(word && Robot::Sees("face_name_retrieval_header")) << "the question shows through the word on it";
        return wordCame && !word;
    });
    EXPECT_TRUE(Robot::Sees("face_name_retrieval_header"));
    step = NextQuestion<FaceNameStep>();
    Skip();
    ExpectUpload("face-name", "Skipped", expected(*step, Absent));
}

TEST_F(ParadigmJourney, FaceNameSaysThatTheTimeIsUpOnlyWhereAnAnswerWasAsked)
{
    // With feedback for the faces to learn too, which the demo's have not.
    for (int order = 1; order <= 6; ++order) {
        const QJsonObject step{{"id", 900 + order}, {"assignmentId", 9}, {"order", order}, {"stimuliSetId", 7},
            {"phase", "Learning"}, {"runNumber", "Run1"}, {"showDirectFeedback", true}};
        server.Https().Inject(
            Fault::Fail(200, QJsonDocument(step).toJson()).On(Format("/face-name/steps/{0}$", 900 + order)));
    }
    QStringList whileLearning, whileRecalling;
    GetEventManager<UiEvents>().AddListener(
        UiEvents::SmallNotificationRequested, this, [&](const SmallNotificationArgs& args) {
            const auto step = ExerciseDefinition::CurrentStepAs<FaceNameStep>();
            if (step && !step->IsTraining())
                (step->IsLearning() ? whileLearning : whileRecalling) += args.Text();
        });

    Begin("face-name");
    participant->PlayUntil("a face to learn", [] {
        const auto step = ExerciseDefinition::CurrentStepAs<FaceNameStep>();
        return step && step->IsLearning() && !step->IsTraining();
    });
    EXPECT_TRUE(ExerciseDefinition::CurrentStepAs<FaceNameStep>()->ShowDirectFeedback());
    robot->LetTimePass(1);
    Photograph("face-to-learn");

    const auto step = NextQuestion<FaceNameStep>();
    EXPECT_THAT(whileLearning, testing::IsEmpty());
    EXPECT_TRUE(step->ShowDirectFeedback());
    ExpectUpload("face-name", "TimedOut", {{"stepId", step->StepId()}, {"selectedNameId", Absent}});
    robot->LetTimePass(0.5);
    EXPECT_TRUE(Robot::Sees("notify_timeout"));
    Photograph("time-is-up");
    EXPECT_THAT(whileRecalling, ElementsAre(Loca::Get("notify_timeout").ToString()));
}

TEST_F(ParadigmJourney, AGoodVisionTestEndsWithItsResult)
{
    Begin("vision-test");
    for (const bool isRight : {true, true, true, false}) {
        const bool isSame = NextQuestion<VisionTestStep>()->IsSameImage();
        TapAfter(1, isSame == isRight ? "btn_no_difference" : Target::Part("StimulusImageBottom"));
    }
    robot->WaitFor("results_screen_optimal_result_text");
    EXPECT_TRUE(Robot::Sees(Target::Text("75%")));
    robot->Tap("btn_continue");
    robot->WaitUntil("the end of the session", [this] { return Session().state == "Finished"; });
}

/// Taps the target as a tap would come from the system in the first frame after `act` at whose end `comes` holds:
/// after that frame, and ahead of the word that the frame is on screen.
void TapAheadOfTheDisplay(Robot& robot, const Target& target, const std::function<bool()>& comes, const Action& act)
{
    bool tapped = false;
    const Tracked owner;
    FrameLoop::FrameEnded().Connect(&owner, [&] {
        if (tapped || !comes())
            return;
        tapped = true;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&] {
                FrameLoop::LayoutRequested()();
                robot.Input().Tap(Reach::PointOf(*target.Find()));
            },
            Qt::QueuedConnection);
    });
    act();
    robot.WaitUntil("the tap ahead of the display", [&] { return tapped; });
    robot.Frame();
}

TEST_F(ParadigmJourney, AScreenTakesATapOnceItHasBeenSeenWholeAndNotBefore)
{
    Begin("vision-test");
    // A trial that comes back from a pause has to reach the screen again before it takes a tap.
    const int stepId = NextQuestion<VisionTestStep>()->StepId();
    robot->Tap(Target::Part("PauseButton"));
    const Target picture = Target::Part("StimulusImageBottom");
    TakeLog(LogType::Log);
    TapAheadOfTheDisplay(
        *robot, picture,
        [&] { return Robot::Sees(picture) && !PresentationGate::ShownSince(picture.Find()).has_value(); },
        [&] { robot->Tap("btn_resume_exercise"); });
    robot->LetTimePass(1);
    EXPECT_FALSE(TrialPlayer::AnswersOnOffer().empty());
    EXPECT_EQ(
        TakeLog(LogType::Log)
            .filter(Format(
                "A press came while 'VisionTest' was on its way to the screen, in step {0}, and goes nowhere.", stepId))
            .size(),
        1);

    for (int trial = 0; trial < 4; ++trial) {
        const bool isSame = NextQuestion<VisionTestStep>()->IsSameImage();
        TapAfter(1, isSame ? "btn_no_difference" : Target::Part("StimulusImageBottom"));
    }
    // The result has faded in behind the layer's blocker, and a tap that comes as the blocker goes is meant for it,
    // also before the frame that ends the fade is on screen.
    const Target next("btn_continue");
    TapAheadOfTheDisplay(
        *robot, next,
        [&] { return Robot::Sees(next) && !LayoutManager::GetLayer("ForegroundLayout")->IsInputBlocked(); }, [] {});
    robot->WaitUntil("the end of the session", [this] { return Session().state == "Finished"; });
    EXPECT_THAT(TakeLog(LogType::Log).filter("goes nowhere"), testing::IsEmpty());
}

struct RepeatCase {
    enum class Restart { Never, OnTheOffer, DuringTheRepeat };

    std::string name;
    /// Where the app is closed, to be resumed after the restart: on the offer to repeat, before Repeat is tapped, or
    /// after the first trial of the repeat.
    Restart restart;
    bool repeatIsRight;

    friend void PrintTo(const RepeatCase& row, std::ostream* out) { *out << row.name; }
};

class VisionRepeatJourney : public ParadigmJourney, public testing::WithParamInterface<RepeatCase> {
protected:
    void PlayTrials(bool isRight, int count = 4)
    {
        for (int trial = 0; trial < count; ++trial) {
            const bool isSame = NextQuestion<VisionTestStep>()->IsSameImage();
            TapAfter(1, isSame == isRight ? "btn_no_difference" : Target::Part("StimulusImageBottom"));
        }
    }

    void Answer(const char* question, const char* choice)
    {
        robot->WaitFor(question);
        robot->Tap(choice);
        robot->Tap("btn_continue");
        robot->WaitUntilGone(question);
    }
};

TEST_P(VisionRepeatJourney, WhatWentWrongInAVisionTestIsKeptThroughItsRepeat)
{
    const RepeatCase& repeat = GetParam();
    Begin("vision-test");
    PlayTrials(false);
    robot->WaitFor("results_screen_result_text");
    robot->Tap("btn_continue");
    Answer("descr_question_distraction", "btn_yes");
    Answer("descr_question_problems", "btn_problems_SmallScreen");
    robot->WaitFor("btn_repeat");
    const auto restart = [this] {
        Launch();
        WaitForHome();
        robot->Tap("btn_resume_exercise");
    };
    using enum RepeatCase::Restart;
    if (repeat.restart == OnTheOffer) {
        restart();
    } else {
        robot->Tap("btn_repeat");
    }
    if (repeat.restart == DuringTheRepeat) {
        PlayTrials(repeat.repeatIsRight, 1);
        restart();
    }
    // After a restart the repeat starts afresh, but stays a repeat.
    PlayTrials(repeat.repeatIsRight);
    // A poor repeat asks nothing again.
    robot->WaitFor(repeat.repeatIsRight ? "results_screen_optimal_result_text" : "vision_test_finished_text");
    robot->Tap("btn_continue");
    robot->WaitUntil("the end of the session", [this] { return Session().state == "Finished"; });

    const QByteArrayList uploads = server.AnswerLines();
    ASSERT_EQ(uploads.size(), 1);
    const QJsonObject summary = QJsonDocument::fromJson(uploads[0])["body"].toObject();
    EXPECT_TRUE(summary["subjectHadProblems"].toBool());
    EXPECT_EQ(summary["subjectEvaluationProblem"].toString(), "SmallScreen");
    EXPECT_EQ(summary["visionTestResult"].toDouble(-1), repeat.repeatIsRight ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, VisionRepeatJourney,
    testing::Values(RepeatCase{"Repeated", RepeatCase::Restart::Never, true},
        RepeatCase{"GoodAfterARestart", RepeatCase::Restart::DuringTheRepeat, true},
        RepeatCase{"PoorAfterARestart", RepeatCase::Restart::DuringTheRepeat, false},
        RepeatCase{"GoodAfterARestartOnTheOffer", RepeatCase::Restart::OnTheOffer, true},
        RepeatCase{"PoorAfterARestartOnTheOffer", RepeatCase::Restart::OnTheOffer, false}),
    [](const auto& info) { return info.param.name; });

struct VisionCase {
    /// For each pair: right, wrong, time-out or skip.
    QString moves;
    float storedResult;
};

class VisionJourney : public ParadigmJourney, public testing::WithParamInterface<VisionCase> { };

TEST_P(VisionJourney, OnlyItsSummaryIsUploaded)
{
    Begin("vision-test");
    // A poor result would otherwise lead to a second attempt.
    VisionTestObserver::Instance().SetIsRetry(true);
    for (const QChar move : GetParam().moves) {
        const auto step = NextQuestion<VisionTestStep>();
        if (move == 's')
            Skip();
        else if (move == 't')
            robot->WaitUntil("the time-out", [&] { return step->IsAnswered(); });
        else
            TapAfter(
                1, step->IsSameImage() == (move == 'r') ? "btn_no_difference" : Target::Part("StimulusImageBottom"));
    }
    participant->PlayUntil("the end of the session", [this] { return Session().state == "Finished"; });

    const QByteArrayList uploads = server.AnswerLines();
    ASSERT_EQ(uploads.size(), 1);
    const QString& moves = GetParam().moves;
    EXPECT_NEAR(QJsonDocument::fromJson(uploads[0])["body"]["visionTestResult"].toDouble(-9),
        double(moves.count('r')) / std::max<qsizetype>(1, moves.size() - moves.count('s')), 1e-6);
    EXPECT_FLOAT_EQ(Settings::User().VisionTestResult(), GetParam().storedResult);
}

INSTANTIATE_TEST_SUITE_P(Results, VisionJourney,
    testing::Values(VisionCase{"rrwt", 0.5f}, VisionCase{"rwtt", -1}, VisionCase{"ssss", 0}),
    [](const auto& info) { return info.param.moves.toStdString(); });

struct DoubleTapCase {
    std::string name;
    QString account;
    int assignment;
    /// What the double tap lands on: a part or a translation key.
    QString control;
    /// Where each trial's answer goes; the vision test uploads only its summary.
    QString upload;
    /// Whether the next trial puts it under the finger again within a double tap's 80 ms. Where it does not, the
    /// second tap of a double tap meets the trial that it answered, which takes nothing any more.
    bool isBackInTime = false;

    friend void PrintTo(const DoubleTapCase& row, std::ostream* out) { *out << row.name; }
};

class DoubleTapJourney : public ParadigmJourney, public testing::WithParamInterface<DoubleTapCase> {
protected:
    DoubleTapJourney()
    {
        using enum ParadigmEvents;
        for (const ParadigmEvents answered :
            {VisionTestStepAnswered, PatternSeparationLearningStepAnswered, PatternSeparationRetrievalStepAnswered,
                PatternCompletionLearningStepAnswered, PatternCompletionRetrievalStepAnswered, FadeLearningStepAnswered,
                FadeRetrievalStepAnswered, FaceNameRetrievalStepAnswered, RepeatedLearningStepAnswered})
            GetEventManager<ParadigmEvents>().AddListener(answered, this, [this] { ++answers; });
    }
    ~DoubleTapJourney() override { QGuiApplication::styleHints()->setMouseDoubleClickInterval(platformInterval); }

    /// Until the first trial that counts has been on screen for a while.
    void BeginTrials()
    {
        Begin(GetParam().account, GetParam().assignment);
        NextQuestion<IParadigmStep>();
        robot->LetTimePass(1);
        answers = 0;
    }

    /// That one trial was answered, and the next one takes a tap of the participant's own.
    void ExpectTheNextTrialWaits()
    {
        NextQuestion<IParadigmStep>();
        robot->LetTimePass(1);
        EXPECT_EQ(answers, 1);
        ASSERT_FALSE(TrialPlayer::AnswersOnOffer().empty());

        ASSERT_TRUE(robot->TryTap(control));
        robot->WaitUntil("the answer to the next trial", [this] { return answers == 2; });
    }

    /// With a trial's question just on screen: a tap `soon` after it is no answer, and the participant's own tap a
    /// second later is. Gives the seconds from the question to that tap.
    double ExpectOnlyTheLaterTapToAnswer(double soon)
    {
        const int before = answers;
        const Clock::Instant question = Clock::Now();
        robot->LetTimePass(soon);
        EXPECT_LT(Clock::Now() - question, TrialLayout::QuickestReaction);
        EXPECT_TRUE(robot->TryTap(control));
        robot->LetTimePass(1);
        EXPECT_EQ(answers, before);
        EXPECT_FALSE(TrialPlayer::AnswersOnOffer().empty());

        const double own = Clock::ToSeconds(Clock::Now() - question);
        EXPECT_TRUE(robot->TryTap(control));
        robot->WaitUntil("the answer to the trial", [&] { return answers == before + 1; });
        return own;
    }

    /// Where each trial uploads its answer: that the next upload is of this kind, and took this long.
    void ExpectUploadIfAny(const QString& status, double seconds)
    {
        if (!GetParam().upload.isEmpty())
            ExpectReaction(ExpectUpload(GetParam().upload, status, {}), seconds);
    }

    const Target control =
        GetParam().control.startsWith("btn_") ? Target(GetParam().control) : Target::Part(GetParam().control);
    const int platformInterval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    int answers = 0;
};

/// Only where the next trial comes at once can the second tap of a double tap land on it.
class QuickDoubleTapJourney : public DoubleTapJourney { };

TEST_P(QuickDoubleTapJourney, AnswersOneTrialAndTheNextWaitsForATapOfItsOwn)
{
    BeginTrials();
    const IParadigmStep* answered = ExerciseDefinition::CurrentStepAs<IParadigmStep>().get();
    ASSERT_TRUE(robot->TryTap(control, Robot::Middle, 2));
    // Else the second tap met the trial that it answered, and the interval would not be what holds it off.
    ASSERT_NE(ExerciseDefinition::CurrentStepAs<IParadigmStep>().get(), answered);
    ExpectTheNextTrialWaits();
}

TEST_P(DoubleTapJourney, ATapOnTheNextTrialWithinTheIntervalIsNotItsAnswer)
{
    BeginTrials();
    const IParadigmStep* answered = ExerciseDefinition::CurrentStepAs<IParadigmStep>().get();
    const Clock::Instant firstPress = Clock::Now();
    ASSERT_TRUE(robot->TryTap(control));
    robot->WaitUntil("the next trial's question", [&] {
        return ExerciseDefinition::CurrentStepAs<IParadigmStep>().get() != answered
            && !TrialPlayer::AnswersOnOffer().empty();
    });
    // Most next trials come long after a double tap. On a platform whose interval reaches past their coming, a tap
    // as soon as a person can answer one still lies within the interval.
    robot->LetTimePass(Clock::ToSeconds(TrialLayout::QuickestReaction) + Pacer::FrameSeconds);
    const auto reach = Clock::Now() - firstPress + Clock::FromSeconds(0.5);
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(reach).count()));
    ASSERT_TRUE(robot->TryTap(control));
    ExpectTheNextTrialWaits();
}

/// A tap that lands this soon after a question was meant for what came before it: no person answers so fast.
constexpr double StrayTapSeconds = 0.05;

TEST_P(DoubleTapJourney, ATapAsAPictureComesLongAfterTheLastAnswerIsNotItsAnswer)
{
    Begin(GetParam().account, GetParam().assignment);
    NextQuestion<IParadigmStep>();
    ExpectUploadIfAny("Answered", ExpectOnlyTheLaterTapToAnswer(StrayTapSeconds));
}

TEST_P(DoubleTapJourney, ATapAsAPictureComesBackFromAPauseIsNotItsAnswer)
{
    Begin(GetParam().account, GetParam().assignment);
    const int stepId = NextQuestion<IParadigmStep>()->StepId();
    const Clock::Instant question = Clock::Now();
    answers = 0;
    robot->LetTimePass(1);
    robot->Tap(Target::Part("PauseButton"));
    robot->LetTimePass(2);
    robot->Tap("btn_resume_exercise");

    TakeLog(LogType::Log);
    const Clock::Instant back = Clock::Now();
    QStringList refusals;
    for (const double soon : {0.0, StrayTapSeconds}) {
        robot->LetTimePass(soon - Clock::ToSeconds(Clock::Now() - back));
        EXPECT_LT(Clock::Now() - back, TrialLayout::QuickestReaction);
        const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::Now() - back).count();
        EXPECT_TRUE(robot->TryTap(control));
        refusals += Format("A press {0} ms after the question had reached the screen answers nothing in step {1}.",
            milliseconds, stepId);
    }
    robot->LetTimePass(1);
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(TrialPlayer::AnswersOnOffer().empty());
    const QStringList logged = TakeLog(LogType::Log);
    for (const QString& refusal : refusals)
        EXPECT_TRUE(std::ranges::any_of(logged, [&](const QString& line) { return line.endsWith(refusal); }))
            << refusal.toStdString();

    // Its time counts from its first appearance, the pause included.
    const double own = Clock::ToSeconds(Clock::Now() - question);
    EXPECT_TRUE(robot->TryTap(control));
    robot->WaitUntil("the answer to the trial", [&] { return answers == 1; });
    ExpectUploadIfAny("Answered", own);
}

TEST_P(DoubleTapJourney, ATapJustAfterATrialTimedOutDoesNotAnswerTheNext)
{
    BeginTrials();
    // A step of two pictures asks about the second at once after the first.
    const auto question = [] {
        return std::tuple(ExerciseDefinition::CurrentStepAs<IParadigmStep>().get(),
            PatternSeparationFadeObserver::Instance().CurrentLevel(),
            RepeatedLearningObserver::Instance().CurrentLevel());
    };
    const auto timingOut = question();
    const double timeLimit = std::get<0>(timingOut)->AnswerTime().TotalSeconds();
    // The next question comes at once in some paradigms, and after feedback or a picture to memorise in others.
    robot->WaitUntil("the time-out", [&] { return question() != timingOut || TrialPlayer::AnswersOnOffer().empty(); });
    NextQuestion<IParadigmStep>();
    const double own = ExpectOnlyTheLaterTapToAnswer(Pacer::FrameSeconds);
    ExpectUploadIfAny("TimedOut", timeLimit);
    ExpectUploadIfAny("Answered", own);
}

const DoubleTapCase DoubleTaps[] = {
    {"VisionTest", "vision-test", 0, "btn_no_difference", ""},
    {"VisionTestPicture", "vision-test", 0, "StimulusImageBottom", ""},
    {"FadeLearning", "fade", 0, "btn_inside", "fade/learning"},
    {"FadeRetrieval", "fade", 1, "btn_yes", "fade/retrieval", true},
    {"PatternSeparationOfOnePicture", "pattern-separation", 0, "btn_pattern_separation_nothing_changed",
        "pattern-separation"},
    {"PatternSeparationOfTwoPictures", "pattern-separation", 1, "StimulusImage", "pattern-separation"},
    {"PatternCompletionLearning", "pattern-completion", 0, "ObjectMiddleTgl", "pattern-completion"},
    {"PatternCompletionRetrieval", "pattern-completion", 1, "ObjectMiddleTgl", "pattern-completion"},
    {"FaceName", "face-name", 0, "OptionA", "face-name"},
    {"RepeatedLearning", "repeated-learning", 0, "btn_pattern_separation_nothing_changed", "repeated-learning"},
    {"RepeatedLearningPicture", "repeated-learning", 0, "StimulusImage", "repeated-learning"},
};

const auto Name = [](const auto& info) { return info.param.name; };

INSTANTIATE_TEST_SUITE_P(Paradigms, DoubleTapJourney, testing::ValuesIn(DoubleTaps), Name);

INSTANTIATE_TEST_SUITE_P(Paradigms, QuickDoubleTapJourney, testing::ValuesIn([] {
    std::vector<DoubleTapCase> quick;
    std::ranges::copy_if(DoubleTaps, std::back_inserter(quick), &DoubleTapCase::isBackInTime);
    return quick;
}()),
    Name);

}
}
