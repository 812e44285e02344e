/*
 * Moves exercises along their steps and checks where they stand, what they show and which pictures
 * stay decoded. Many tests set the step index just before the step of interest and then ask for
 * the next one. A listener collects the requested learning trials in shown, which ShowNextTrial
 * waits on. Progress for a resume goes through the exercise settings.
 */
#include "exercise/model/ModelTest.h"
#include "exercise/model/events/ParadigmArgs.h"
#include "exercise/model/selectors/DefaultStimulusSelector.h"
#include "exercise/model/steps/QuestionSteps.h"
#include "exercise/model/training/TrainingStimuli.h"
#include "foundation/events/EventManager.h"

namespace Quorvane::Veltaro {

namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// In the demo questionnaire, step 107 is asked only after "yes" to step 106.
constexpr int ConditionIndex = 5;

class SequenceTest : public ModelTest {
protected:
    SequenceTest()
    {
        GetEventManager<ParadigmEvents>().AddListener(ParadigmEvents::FadeLearningStepRequested, this,
            [this](const FadeLearningRequestArgs& args) { shown.push_back(args.Step()); });
    }

    void ShowNext(Action onPicturesMissing = {})
    {
        ExerciseDefinition::Current()->ShowNextStep(&ExerciseHost::Instance(), std::move(onPicturesMissing));
    }

    // The size is read before the request, since the trial may arrive during the call. A failed
    // ASSERT leaves just this helper, not the test.
    void ShowNextTrial()
    {
        const std::size_t before = shown.size();
        ShowNext();
        ASSERT_TRUE(Await([&] { return shown.size() > before; }));
    }

    // The count must be stored first, as PrepareForResume works from it.
    static int ResumeAfter(const ExercisePtr& exercise, int processedSteps)
    {
        Settings::Exercise().SetProcessedAnswerSteps(processedSteps);
        exercise->PrepareForResume();
        return exercise->CurrentStepIndex();
    }

    static void Choose(const StepPtr& step, const QString& choiceId)
    {
        const Api::List<Api::AnswerChoice> chosen{Api::AnswerChoice(choiceId, "text")};
        dynamic_cast<MultipleChoiceQuestionStep&>(*step).Answer(
            Api::SaveQuestionAnswerCommandIEnumerableAnswerChoice(step->StepId(), chosen));
    }

    static QString ConditionOf(const ExercisePtr& exercise)
    {
        return *dynamic_cast<IQuestionStep&>(*exercise->Steps()[ConditionIndex + 1]).Dependency()->ChoiceId();
    }

    static bool IsDecoded(const std::shared_ptr<FadeLearningStep>& step)
    {
        return step->Stimulus()->Image->Texture() != nullptr;
    }

    std::vector<std::shared_ptr<FadeLearningStep>> shown;
};

TEST_F(SequenceTest, AResumeStandsOnTheLastProcessedStep)
{
    const ExercisePtr exercise = Load(3);
    ASSERT_EQ(Outline(exercise), "IIttRPTTTTS");
    // Trials and the self-evaluation count as processed here, but not explanations, training,
    // repeat question or pause. So 1 is the first trial at index 6, 4 the last at 9, and 5 the
    // self-evaluation at 10. With 0 the exercise stands before its first step, at -1.
    for (const auto& [processed, index] : {std::pair(-1, -1), {0, -1}, {1, 6}, {4, 9}, {5, 10}})
        EXPECT_EQ(ResumeAfter(exercise, processed), index) << processed;

    TakeLog(LogType::Warning);
    // Six is one more than the steps that count, so the index stays on the last step and one
    // warning is logged.
    EXPECT_EQ(ResumeAfter(exercise, 6), 10);
    EXPECT_THAT(TakeLog(LogType::Warning), SizeIs(1));
    int completions = 0;
    GetEventManager<ExerciseEvents>().AddListener(ExerciseEvents::StepCompleted, this, [&] { ++completions; });
    ShowNext();
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, ADependentQuestionIsAskedAfterItsChoiceOrWhenThatIsUnknown)
{
    // A result of 1 means that the dependent question comes next, 2 that it was passed over.
    const auto stepsAhead = [](const ExercisePtr& exercise) {
        exercise->SetStepIndex(ConditionIndex);
        exercise->AdvanceStepIndex();
        return exercise->CurrentStepIndex() - ConditionIndex;
    };

    ExercisePtr exercise = Load(1);
    Choose(exercise->Steps()[ConditionIndex], ConditionOf(exercise));
    EXPECT_EQ(stepsAhead(exercise), 1);

    exercise = Load(1);
    // A resume restores the position but not the choice, so the question is asked.
    EXPECT_EQ(ResumeAfter(exercise, 5), ConditionIndex);
    EXPECT_EQ(stepsAhead(exercise), 1);

    exercise = Load(1);
    Choose(exercise->Steps()[ConditionIndex], "another");
    EXPECT_EQ(stepsAhead(exercise), 2);

    // The question that was left out counts too, or a resume would ask the one after it again.
    const auto after = std::static_pointer_cast<IAnswerStep>(exercise->CurrentStep());
    EXPECT_EQ(ResumeAfter(exercise, *exercise->ProcessedStepsAfter(*after)), ConditionIndex + 2);
}

TEST_F(SequenceTest, AConditionThatCannotBeMetIsLoggedAndIgnored)
{
    const ExercisePtr exercise = Load(1);
    auto& question = dynamic_cast<IQuestionStep&>(*exercise->Steps()[1]);
    // Step 106 comes later than the question at index 1, and the empty value names no step. In
    // each case the question must still be asked.
    for (const std::optional<int> dependsOn : {std::optional(106), {101}, {999}, {}}) {
        question.SetDependency(Api::MultipleChoiceDependencyViewModel(dependsOn, "yes"));
        exercise->SetStepIndex(0);
        exercise->AdvanceStepIndex();
        EXPECT_EQ(exercise->CurrentStepIndex(), 1);
        EXPECT_THAT(TakeLog(LogType::Error), SizeIs(1));
    }
}

TEST_F(SequenceTest, TheNextTrialWaitsForTheAnswerAndThenComesAtOnce)
{
    const ExercisePtr exercise = Load(3);
    const auto trials = Counted<FadeLearningStep>(exercise);
    exercise->SetStepIndex(5);
    ShowNextTrial();
    EXPECT_TRUE(IsDecoded(trials[0]));
    // One picture is decoded ahead, so that the next trial can come at once, but not the one after
    // it.
    ASSERT_TRUE(Await([&] { return IsDecoded(trials[1]); }));
    EXPECT_FALSE(IsDecoded(trials[2]));

    // Asked for before the answer, the second trial is held until Answer, which then brings it
    // without another ShowNext.
    ShowNext();
    Frames(3);
    EXPECT_THAT(shown, ElementsAre(trials[0]));
    trials[0]->Answer(Api::SaveLearningFadeAnswerRequest());
    Frames();
    EXPECT_THAT(shown, ElementsAre(trials[0], trials[1]));

    // The old picture outlives the change of trial for a while and is gone after the advance by
    // 0.6.
    EXPECT_TRUE(IsDecoded(trials[0]));
    Advance(0.6);
    EXPECT_FALSE(IsDecoded(trials[0]));
    // The test still holds the exercise, so it is the clearing that unloads the pictures, not its
    // destruction.
    ExerciseDefinition::ClearCurrentExercise();
    EXPECT_TRUE(std::ranges::none_of(trials, IsDecoded));
}

TEST_F(SequenceTest, APictureThatIsShownAgainIsNotUnloaded)
{
    const auto pictures = TrainingStimuli::Fade(FadeLearningAnswer::Inside);
    // Both trials share one picture. Unloading it for the first after its answer would leave the
    // second without a texture.
    pictures[1]->Image = pictures[0]->Image;
    const auto makeSelector = [&] {
        const auto set = std::make_shared<StimuliSet<FadeStimulus>>(-1, -1, pictures);
        return std::make_shared<DefaultStimulusSelector<FadeStimulus>>(-1, set, false, false);
    };
    const ExercisePtr exercise =
        ExerciseDefinition::CreateFadeLearningDummy(makeSelector, Api::List<Api::FadeStepResponse>(3));
    ASSERT_EQ(Outline(exercise), "IIttRPTT");

    exercise->SetStepIndex(5);
    ShowNextTrial();
    shown.back()->Answer(Api::SaveLearningFadeAnswerRequest());
    ShowNextTrial();
    Advance(0.6);
    EXPECT_TRUE(IsDecoded(shown.back()));
}

TEST_F(SequenceTest, ATrialIsHeldBackWhileItsPictureIsMissing)
{
    const ExercisePtr exercise = Load(3);
    exercise->SetStepIndex(5);
    // The fault strikes once: the first request reports the missing picture, the second gets it
    // and must show the same trial, not the one after.
    server.Https().Inject(Server::Fault::Fail(503).On("/image").Times(1));
    bool isMissing = false;
    ShowNext([&] { isMissing = true; });
    ASSERT_TRUE(Await([&] { return isMissing; }));
    EXPECT_THAT(shown, SizeIs(0));

    ShowNextTrial();
    EXPECT_THAT(shown, ElementsAre(Counted<FadeLearningStep>(exercise).front()));
}

TEST_F(SequenceTest, TheTrainingCanBeRepeated)
{
    const ExercisePtr exercise = Load(3);
    GetEventManager<ExerciseEvents>().AddListener(ExerciseEvents::StepCompleted, this, [this] { ShowNext(); });
    std::function<void(int choice)> tap;
    ExerciseHost::Instance().TrainingQuestionAsked.Connect(this, [&](const auto& question, const auto& onAnswered) {
        tap = [=](int choice) {
            onAnswered(
                MultipleChoiceQuestionAnsweredArgs(question, {question.AnswerSettings()->Choices()->at(choice)}));
        };
    });

    for (const auto& [choice, index] : {std::pair(0, 2), {1, 5}}) {
        // From index 3 the next step is the repeat question at 4. Choice 0 leads back to the
        // training at 2, choice 1 on to the pause at 5. The second tap must do nothing, or the
        // index would move again.
        exercise->SetStepIndex(3);
        ShowNext();
        tap(choice);
        tap(choice);
        EXPECT_EQ(exercise->CurrentStepIndex(), index);
    }
}

TEST_F(SequenceTest, AnExplanationStartsOnAnEmptyPanel)
{
    const ExercisePtr exercise = Load(3);
    int clearings = 0;
    ExerciseHost::Instance().ClearInformationHistoryRequested.Connect(this, [&] { ++clearings; });
    exercise->PrepareForStart();
    ShowNext();
    ShowNext();
    // Two requests but one clearing: the second must leave on the panel what the first put there.
    EXPECT_EQ(clearings, 1);
    EXPECT_TRUE(Settings::Exercise().ExerciseWasStartedPreviously());
}

}

}
