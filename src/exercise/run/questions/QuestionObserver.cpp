/*
 * Connects question events to the steps of the running exercise. A question that is asked opens a
 * screen and notes its id; the answer must carry that id, closes the screen, and is handed to the
 * current step as a record before the step is broadcast as completed. A skipped step gets a record
 * with an empty answer instead, and its completion is not broadcast here. Training questions take
 * a separate way and leave the noted id alone.
 */
#include "exercise/run/questions/QuestionObserver.h"

#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/ExerciseHost.h"
#include "exercise/model/events/StepArgs.h"
#include "exercise/model/steps/QuestionSteps.h"
#include "exercise/run/questions/SpecialExerciseQuestions.h"
#include "foundation/logging/LogExtensions.h"
#include "screens/exercise/questions/QuestionLayout.h"
#include "ui/kit/base/Helper.h"

namespace Quorvane::Veltaro {

namespace {

using Api::Enums::StepStatus;
using enum QuestionEvents;

template <class TQuestion, class TRecord>
void HandIn(BaseQuestionStep<TQuestion, TRecord>& step, const auto& answer, StepStatus status)
{
    // The record carries the time of handing in, not the time at which the question was shown.
    step.Answer(TRecord(step.StepId(), answer, DateTimeOffset::Now(), status));
}

/// False for a step of another kind.
template <class TStep>
bool HandInSkipped(const StepArgs& args, const auto& answer)
{
    const auto step = args.StepAs<TStep>();
    if (step)
        HandIn(*step, answer, StepStatus::Skipped);
    return step != nullptr;
}

}

void QuestionObserver::Initialize()
{
    ListenToQuestions();
    ListenToAnswers();
    // Before the run, which moves on to the next step.
    ListenTo(ExerciseEvents::StepSkipped, &QuestionObserver::Skip, CallOrder::EARLY);
    // The answer goes straight to the host's callback, so no step gets a record from here.
    ExerciseHost::Instance().TrainingQuestionAsked.Connect(
        this, [](const Api::MultipleChoiceQuestion& question, ExerciseHost::ChoiceCallback callback) {
            SpecialExerciseQuestions::AskOnce(question, false, std::move(callback));
        });
}

void QuestionObserver::ListenToQuestions()
{
    ListenTo(TextQuestionAsked, [this](const TextQuestionAskedArgs& args) {
        // A copy, because the multiline flag is set on it. It becomes true only when there are
        // settings and their format is Text; a question without settings gets a single line.
        Api::TextQuestion question = args.Question();
        const auto& settings = question.AnswerSettings();
        question.SetIsMultiline(settings && settings->Format() == Api::Enums::TextFormat::Text);
        PrepareScreen(question.Id()).SetTextQuestion(question);
    });
    ListenTo(NumberQuestionAsked, [this](const NumberQuestionAskedArgs& args) {
        PrepareScreen(args.Question().Id()).SetNumberQuestion(args.Question());
    });
    ListenTo(DateTimeQuestionAsked, [this](const DateTimeQuestionAskedArgs& args) {
        PrepareScreen(args.Question().Id()).SetDateTimeQuestion(args.Question());
    });
    ListenTo(TimeQuestionAsked, [this](const TimeQuestionAskedArgs& args) {
        PrepareScreen(args.Question().Id()).SetTimeQuestion(args.Question());
    });
    ListenTo(MultipleChoiceQuestionAsked, [this](const MultipleChoiceQuestionAskedArgs& args) {
        PrepareScreen(args.Question().Id()).SetMultipleChoiceQuestion(args.Question(), true);
    });
}

void QuestionObserver::ListenToAnswers()
{
    // First in order, so that the step has its record before later handlers of the same event run.
    const auto listen = [this](QuestionEvents event, auto handler) { ListenTo(event, handler, CallOrder::FIRST); };
    listen(TextQuestionAnswered, [this](const TextQuestionAnsweredArgs& args) {
        Answer<TextQuestionStep>(args.Question().Id(), args.Answer());
    });
    listen(NumberQuestionAnswered, [this](const NumberQuestionAnsweredArgs& args) {
        Answer<NumberQuestionStep>(args.Question().Id(), args.Answer());
    });
    listen(DateTimeQuestionAnswered, [this](const DateTimeQuestionAnsweredArgs& args) {
        Answer<DateTimeQuestionStep>(args.Question().Id(), args.Answer());
    });
    listen(TimeQuestionAnswered, [this](const TimeQuestionAnsweredArgs& args) {
        // An answer without a time is handed in as the text of a zero TimeSpan, whereas a skip
        // hands in no value at all.
        Answer<TimeQuestionStep>(args.Question().Id(), args.Answer().value_or(TimeSpan()).ToString());
    });
    listen(MultipleChoiceQuestionAnswered, [this](const MultipleChoiceQuestionAnsweredArgs& args) {
        Answer<MultipleChoiceQuestionStep>(args.Question().Id(), args.Answer());
    });
}

QuestionLayout& QuestionObserver::PrepareScreen(std::optional<int> questionId)
{
    // Answer() compares against this id, so it has to be set for every question that opens a
    // screen here.
    _currentQuestionId = questionId;
    _layout = ShowScreen<QuestionLayout>();
    Helper::CloseButtonFunctionality(_layout->CloseButton(), SystemPopupLayout::SkipType::Question, true);
    return *_layout;
}

void QuestionObserver::CloseScreen()
{
    _currentQuestionId.reset();
    if (_layout)
        _layout->Close();
}

template <class TStep>
void QuestionObserver::Answer(std::optional<int> questionId, const auto& answer)
{
    // Two empty ids count as equal, so a question without an id passes. Any other difference is
    // logged, and neither the screen nor the step is touched.
    if (questionId != _currentQuestionId)
        return LogErrorFormat(this, "Unexpected question id. Expected: {0} - Is: {1}", _currentQuestionId, questionId);

    // This also clears the expected id, so a question is answered once: after an answer to
    // question 7, a second one for 7 meets an empty id and is refused above.
    CloseScreen();
    const auto step = ExerciseDefinition::CurrentStepAs<TStep>();
    // The current step may be of another kind or belong to another question; then the answer is
    // discarded, though the screen is closed already. A question without an id matches a step
    // whose id is 0.
    if (step && step->QuestionId() == questionId.value_or(0)) {
        HandIn(*step, answer, StepStatus::Answered);
        // Only after the record is handed in, so that listeners find the step answered.
        Broadcast(this, ExerciseEvents::StepCompleted);
    }
}

void QuestionObserver::Skip(const StepArgs& args)
{
    // At most one kind matches, and the chain stops there. For a step that is no question all five
    // return false, and the screen stays as it is. A skipped multiple choice is recorded as an
    // empty list, the others as no value.
    if (HandInSkipped<TextQuestionStep>(args, std::nullopt) || HandInSkipped<NumberQuestionStep>(args, std::nullopt)
        || HandInSkipped<DateTimeQuestionStep>(args, std::nullopt)
        || HandInSkipped<TimeQuestionStep>(args, std::nullopt)
        || HandInSkipped<MultipleChoiceQuestionStep>(args, Api::List<Api::AnswerChoice>()))
        CloseScreen();
}

}
