/*
 * Inserts an introduction before the first trial of each kind in an exercise. The sequence is the
 * pages, then the training with a question about repeating it if there is one, then a countdown.
 * The question step finds its way back by counting steps, so the training must stay directly in
 * front of it. GetHeader builds the rich text for the page titles.
 */
#include "exercise/model/training/ParadigmTrainingFactory.h"

#include "app/localization/Loca.h"
#include "app/text/Emojis.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/ExerciseHost.h"
#include "exercise/model/events/StepArgs.h"
#include "exercise/model/steps/CustomStep.h"
#include "exercise/model/steps/ShortPauseStep.h"
#include "exercise/model/training/Explanation.h"
#include "foundation/events/EventManager.h"

namespace Quorvane::Veltaro::ParadigmTrainingFactory {
namespace {

constexpr int CountdownSeconds = 5;
constexpr auto RepeatChoice = "_repeat_";

QString Translate(const QString& key)
{
    return Loca::Get(key).ToString();
}

Api::MultipleChoiceQuestion RepeatQuestion()
{
    const Api::List<Api::AnswerChoice> choices{Api::AnswerChoice(RepeatChoice, Translate("repeat_training")),
        Api::AnswerChoice("_begin_", Translate("btn_begin_task")).SetIsSuggestedAnswer(true)};
    return Api::MultipleChoiceQuestion::Create(
        Translate("training_done_title"), Translate("training_done_text"), Api::AnswerOptions(1, 1, choices));
}

void OnRepeatAnswered(const StepPtr& step, int stepAmount, const Api::List<Api::AnswerChoice>& chosen)
{
    // A second tap, or one after the exercise has ended, must not move another step on.
    if (!step || ExerciseDefinition::CurrentStepAs<IStep>() != step)
        return;
    const ExercisePtr exercise = ExerciseDefinition::Current();
    // Goes to the step before the training, because the completion below then moves on by one.
    // With pages at 0 and 1, training at 2 to 4 and the question at 5, the index becomes 5 - 1 - 3
    // = 1 and the next step is 2. An empty answer counts as a wish to begin.
    if (!chosen.empty() && chosen.front().Id() == RepeatChoice)
        exercise->SetStepIndex(exercise->CurrentStepIndex() - 1 - stepAmount);
    Broadcast(step.get(), ExerciseEvents::StepCompleted, StepArgs(step));
}

// Steps that are no trials fail the cast and are not counted. The trial counts itself if it is in
// the list.
int CountTrialsLike(const IParadigmStep& trial, const StepList& steps)
{
    return static_cast<int>(std::ranges::count_if(steps, [&trial](const StepPtr& step) {
        const auto* other = dynamic_cast<const IParadigmStep*>(step.get());
        return other && other->IsSameTypeAs(trial);
    }));
}

}

// For trials A, A, B the result is intro A, A, A, intro B, B, where the intro of A is told 2
// trials and that of B 1. The new list replaces the old one after the loop, since the loop and the
// count both still read the old one.
void InsertExplanationSteps(ExerciseDefinition& exercise)
{
    StepList explained;
    StepList steps;
    for (const StepPtr& step : exercise.Steps()) {
        const auto* trial = dynamic_cast<const IParadigmStep*>(step.get());
        if (trial && CountTrialsLike(*trial, explained) == 0) {
            explained.push_back(step);
            const StepList sequence = GetExplanationSteps(*trial, CountTrialsLike(*trial, exercise.Steps()));
            // The sequence is never empty, as it ends with the countdown at least, so front() is
            // valid.
            exercise.OperationBeforeStep()[sequence.front()] = std::make_shared<ClearInfoHistoryOperation>();
            std::ranges::copy(sequence, std::back_inserter(steps));
        }
        steps.push_back(step);
    }
    exercise.Steps() = std::move(steps);
}

StepList GetExplanationSteps(const IParadigmStep& step, int numberOfSteps)
{
    const Explanation explanation = Explanation::For(step, numberOfSteps);
    StepList steps = explanation.Pages;
    if (!explanation.Training.empty()) {
        std::ranges::copy(explanation.Training, std::back_inserter(steps));
        // The amount has to equal the number of steps just added, or a repeat would start at the
        // wrong one.
        steps.push_back(AskToRepeatTraining(static_cast<int>(explanation.Training.size())));
    }
    steps.push_back(
        std::make_shared<ShortPauseStep>(DummyShortPauseStepApi{Translate("task_starts_in"), CountdownSeconds}));
    return steps;
}

StepPtr AskToRepeatTraining(int stepAmount)
{
    const auto step = std::make_shared<CustomStep>();
    // The step's own callback stores this lambda, so a shared pointer in it would keep the step
    // alive for good. Once the step is gone, lock() gives null and the answer is ignored.
    const auto onAnswered = [self = std::weak_ptr(step), stepAmount](const MultipleChoiceQuestionAnsweredArgs& args) {
        OnRepeatAnswered(self.lock(), stepAmount, args.Answer());
    };
    // The question is built when the step is shown, so its texts are translated at that moment.
    step->ShowStepCallback.Connect(
        step, [onAnswered] { ExerciseHost::Instance().TrainingQuestionAsked(RepeatQuestion(), onAnswered); });
    return step;
}

QString GetHeader(Emoji icon, const QString& headerId, bool isPart2, bool hideExerciseTag)
{
    QString header = Format("<size=270%>{0}</size>", Emojis::Get(icon));
    // Hiding the tag also drops the part 2 mark, which is written on the same line.
    if (!hideExerciseTag) {
        header += Format("\n<size=60%><color=#8A8A8A>{0}{1}</color></size>", Translate("sub_title_task"),
            isPart2 ? ", " + Translate("part_2") : QString());
    }
    return header + Format("<line-height=20%>\n</line-height>{0}", Translate(headerId));
}

QString GetHeader(const QString& headerText)
{
    return Emojis::InsertEmojis(headerText);
}

}
