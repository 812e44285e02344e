/*
 * Runs two kinds of step on one layout. In learning, symbols are drawn one after another until the
 * time is up; each drawing is scored into _learningAnswers, and the end of the step sends them as
 * one record. In retrieval, the numbers assigned to the boxes are read from the layout when the
 * continue button is pressed, and are sent as one record too. Both start with Begin, which also
 * fills the recognizer's shared stimuli that StimulusIdOf reads.
 */
#include "exercise/run/paradigms/DigitSymbolObserver.h"

#include "exercise/model/ParadigmData.h"
#include "foundation/logging/LogExtensions.h"
#include "ui/kit/base/LayoutConstants.h"
#include "ui/kit/drawing/DynamicSymbolRecognizer.h"
#include "ui/kit/drawing/UiShapeController.h"

namespace Quorvane::Veltaro {
namespace {

using LayoutConstants::Timings::WaitForStepFeedbackDuration;

constexpr float PassMark = 0.8f;
constexpr float TrainingFeedbackSeconds = 3;
constexpr int CorrectionsPerReminder = 3;

// The recognizer's stimuli outlive a step, so they are emptied first, or StimulusIdOf could find
// numbers of the previous one. Without a set they stay empty, and each lookup gives -1.
void RegisterStimuli(const SetPtr<DigitSymbolStimulus>& stimuliSet)
{
    DynamicSymbolRecognizer::Stimuli().clear();
    if (!stimuliSet)
        return;
    for (const auto& stimulus : stimuliSet->AllStimuli())
        DynamicSymbolRecognizer::AddPattern(stimulus->Number, stimulus);
}

/// -1 for a box that a small set leaves without a symbol.
int StimulusIdOf(int number)
{
    const auto& stimuli = DynamicSymbolRecognizer::Stimuli();
    return stimuli.contains(number) ? stimuli.at(number)->Id : -1;
}

template <class TItem>
TItem NewItem(int stimulusId, DateTimeOffset date, Clock::Duration reactionTime)
{
    TItem item;
    item.SetAnswerDate(date);
    item.SetStimulusId(stimulusId);
    item.SetReactionTime(TimeSpan::FromDuration(reactionTime).ToString());
    item.SetUId(Guid::NewGuid());
    return item;
}

template <class TRecord>
void Send(DigitSymbolStep& step, Api::Enums::StepStatus status, const auto& answers)
{
    TRecord record;
    record.SetStepId(step.StepId());
    record.SetStepStatus(status);
    record.SetAnswers(answers);
    step.Answer(std::move(record));
}

}

void DigitSymbolObserver::Initialize()
{
    BaseParadigmObserver::Initialize();
    Layout().SetRoutineHost(*this);
    ListenTo(ParadigmEvents::DigitSymbolLearningStepRequested, &DigitSymbolObserver::OnLearningRequested);
    ListenTo(ParadigmEvents::DigitSymbolRetrievalStepRequested, &DigitSymbolObserver::OnRetrievalRequested);
}

void DigitSymbolObserver::Begin(const std::shared_ptr<DigitSymbolStep>& step)
{
    // Step() names the new step from BeginStep on, so whatever reads it or starts a routine has to
    // follow.
    RegisterStimuli(step->StimuliSet());
    BeginStep(step);
    Layout().Prepare(step->IsLearning());
}

// Twelve drawn symbols at the time-out make a learning step Answered, and none leave it TimedOut.
// A skip stays Skipped but still sends what was drawn.
void DigitSymbolObserver::RecordWithoutAnswer(StepStatus status)
{
    const bool hasTimedOut = status == StepStatus::TimedOut;
    // Running out of time is how a learning step ends.
    if (Step()->IsLearning())
        return RecordLearning(hasTimedOut && !_learningAnswers.empty() ? StepStatus::Answered : status);
    // OnRetrievalRequested waits without a time limit, so no timer started here ends a retrieval.
    // The boxes are recorded all the same.
    if (hasTimedOut)
        LogError(this, "The retrieval phase timed out. This should not be possible!");
    RecordRetrieval(status);
}

void DigitSymbolObserver::OnLearningRequested(const DigitSymbolRequestArgs& args)
{
    Begin(args.Step());
    _learningAnswers.clear();
    _correctionCount = 0;

    const auto onContinue =
        Step()->IsTraining() ? &DigitSymbolObserver::OnTrainingDrawn : &DigitSymbolObserver::OnSymbolDrawn;
    Layout().ContinueButton()->AddCustomEvent(this, std::bind_front(onContinue, this));
    Layout().TrashButton()->AddCustomEvent(this, [this] { OnTrash(); });
    Layout().DrawArea()->AddCustomEvent(
        this, [this] { OnDrawStart(); }, EventTriggerType::PointerDown);

    AskForSymbol();
    AwaitAnswer(1, [this] { BroadcastTimeOut(); });
}

void DigitSymbolObserver::AskForSymbol()
{
    _usedCorrection = false;
    Layout().TrashButton()->SetInteractible(false);
    Layout().AskForNumber(Step()->Stimulus()->Number);
    // _prompt times this one symbol, while the driver's own timer runs on for the whole step.
    _prompt.MarkStimulus();
}

void DigitSymbolObserver::AskForNextSymbol()
{
    Layout().HideTrainingSymbol();
    Layout().ClearBoard();
    Step()->NextSymbol();
    AskForSymbol();
}

void DigitSymbolObserver::OnDrawStart() const
{
    Layout().DrawPlaceholder()->SetVisible(false);
    Layout().ContinueButton()->SetInteractible(true);
    // Allows one correction per symbol: after the board was trashed, drawing again leaves the
    // button off until AskForSymbol resets the flag.
    Layout().TrashButton()->SetInteractible(!_usedCorrection);
}

void DigitSymbolObserver::OnTrash()
{
    Layout().ClearBoard();
    Layout().TrashButton()->SetInteractible(false);
    _usedCorrection = true;
    // Counted over the whole learning step, so the reminder comes at the 3rd, 6th and 9th
    // correction, whichever symbols they were for.
    if (++_correctionCount % CorrectionsPerReminder == 0)
        StepFeedback::Show(this, "dont_waste_time_for_corrections", Emoji::AlarmClock);
}

void DigitSymbolObserver::OnTrainingDrawn()
{
    // A training step ends after one drawing. TakeAnswer turns down a second press and stops the
    // step's timer, so that it can't run out during the feedback.
    if (!TakeAnswer())
        return;
    ShowFeedbackForStep(CalculateScore(*Step()->Stimulus()));
    After(TrainingFeedbackSeconds, [this] { CompleteStep(); });
}

// Unlike the training, this does not take the answer: the stage stays Asking and the step's timer
// runs on, through the feedback too, until the time-out collects _learningAnswers.
void DigitSymbolObserver::OnSymbolDrawn()
{
    const DigitSymbolStimulus& stimulus = *Step()->Stimulus();
    auto answer =
        NewItem<Api::DigitSymbolLearningAnswerDataRequest>(stimulus.Id, DateTimeOffset::Now(), _prompt.ReactionTime());
    const float score = CalculateScore(stimulus);
    answer.SetNumber(stimulus.Number);
    answer.SetSimilarity(score);
    answer.SetIsCorrected(_usedCorrection);
    // Before any feedback, during which the step's time may run out.
    _learningAnswers.push_back(std::move(answer));
    LogInfoFormat(this, "Symbol {0} was drawn and scored.", stimulus.Number);

    if (!Step()->ShowDirectFeedback())
        return AskForNextSymbol();
    ShowFeedbackForStep(score);
    After(WaitForStepFeedbackDuration, [this] { AskForNextSymbol(); });
}

float DigitSymbolObserver::CalculateScore(const DigitSymbolStimulus& stimulus) const
{
    auto* drawing = Layout().DrawArea()->FindComponent<UiShapeController>();
    drawing->ShapeFromLineRenderer();
    drawing->DoAllManipulations();
    // The expected symbol is the one candidate, so the score says how well that one was drawn, not
    // which symbol the drawing resembles most. No match counts as 0.
    const auto* match = ParadigmData::SymbolMatcher().FindBestMatch(drawing->Shape(), {stimulus.ModifiedSymbol});
    return match ? match->Score() : 0;
}

void DigitSymbolObserver::ShowFeedbackForStep(float score) const
{
    ShowAnswerFeedback(score >= PassMark);
    Layout().ShowTrainingSymbol(Step()->Stimulus()->Number, score < PassMark);
}

void DigitSymbolObserver::RecordLearning(StepStatus status) const
{
    Send<Api::SaveDigitSymbolLearningAnswerRequest>(*Step(), status, _learningAnswers);
}

void DigitSymbolObserver::OnRetrievalRequested(const DigitSymbolRequestArgs& args)
{
    Begin(args.Step());
    Layout().PauseButton()->SetVisible(false);
    Layout().ContinueButton()->AddCustomEvent(this, [this] { OnSorted(); });
    _prompt.MarkStimulus();
    AwaitAnswer();
}

void DigitSymbolObserver::OnSorted()
{
    if (!TakeAnswer())
        return;
    // Recorded before the feedback, so that a skip during it finds the stage Settled and no record
    // owed.
    RecordRetrieval(StepStatus::Answered);
    if (!Step()->ShowDirectFeedback())
        return CompleteStep();
    ShowAnswerFeedback(Layout().HighlightWrongAssignedNumbers());
    After(WaitForStepFeedbackDuration, [this] { CompleteStep(); });
}

void DigitSymbolObserver::RecordRetrieval(StepStatus status) const
{
    Api::List<Api::DigitSymbolRetrievalAnswerDataRequest> answers;
    for (const BoxNumMapping& box : Layout().RetrievalData()) {
        // A box without an assignment gets the present date and a reaction time of zero. For the
        // others the time runs from the board being shown to the moment of the assignment.
        auto& answer = answers.emplace_back(NewItem<Api::DigitSymbolRetrievalAnswerDataRequest>(
            StimulusIdOf(box.CorrectNumber), box.AssignTime.value_or(DateTimeOffset::Now()),
            box.AssignTime ? _prompt.ReactionTime(box.AssignInstant) : Clock::Duration()));
        answer.SetExpectedAnswer(box.CorrectNumber);
        answer.SetAnswer(box.AssignedNumber);
    }
    Send<Api::SaveDigitSymbolRetrievalAnswerRequest>(*Step(), status, answers);
}

}
