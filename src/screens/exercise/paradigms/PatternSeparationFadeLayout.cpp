/*
 * Serves four step kinds on one screen. Pattern separation learning uses the inherited memorize
 * and answer parts, while the other three show a single picture with one of two button groups.
 * Each button is bound to an answer once, in the constructor, and the step it belongs to is looked
 * up only at the tap. Both retrieval kinds share one group, so `ReportRetrieval` tells them apart
 * by the type of the current step.
 */
#include "screens/exercise/paradigms/PatternSeparationFadeLayout.h"

#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/events/ParadigmArgs.h"
#include "foundation/events/EventManager.h"
#include "foundation/logging/LogExtensions.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Parts = Globals::Layouts::PatternSeparationFade.Content;

}

PatternSeparationFadeLayout::PatternSeparationFadeLayout()
    : ChangeDetectionLayout(Globals::Layouts::PatternSeparationFade)
    , _fadeButtons(AddControls(Layout()->GetContent(Parts.FadeButtons)))
    , _retrievalButtons(AddControls(Layout()->GetContent(Parts.RetrievalButtons)))
{
    BindAnswer(Parts.InsideToggle, FadeLearningAnswer::Inside);
    BindAnswer(Parts.OutsideToggle, FadeLearningAnswer::Outside);
    BindAnswer(Parts.YesToggle, RetrievalHasSeenAnswer::Yes);
    BindAnswer(Parts.NoToggle, RetrievalHasSeenAnswer::No);
    BindAnswer(Parts.UnsureToggle, RetrievalHasSeenAnswer::Unsure);
    // Comes after the bindings, because `FadeButton` and `RetrievalButton` throw for an answer
    // that has no button yet.
    SetLocalizedTexts();
}

void PatternSeparationFadeLayout::SetLocalizedTexts()
{
    ChangeDetectionLayout::SetLocalizedTexts();
    SetText(RetrievalButton(RetrievalHasSeenAnswer::Yes), "btn_yes");
    SetText(RetrievalButton(RetrievalHasSeenAnswer::No), "btn_no");
    SetText(RetrievalButton(RetrievalHasSeenAnswer::Unsure), "btn_unsure");
    SetText(FadeButton(FadeLearningAnswer::Inside), "btn_inside");
    SetText(FadeButton(FadeLearningAnswer::Outside), "btn_outside");
}

// The level must be a valid index into the step's stimuli.
void PatternSeparationFadeLayout::ShowPsLearningStepMemorizePart(const PatternSeparationLearningStep& step, int level)
{
    ShowMemorizePart(*step.Stimuli().at(level));
}

// Picture and same-image flag are read at one level, so this belongs to the memorize part only if
// both calls get the same level.
void PatternSeparationFadeLayout::ShowPsLearningStepAnswerPart(const PatternSeparationLearningStep& step, int level)
{
    ShowAnswerPart(*step.Stimuli().at(level), step.IsSameImage(level));
}

void PatternSeparationFadeLayout::ShowFadeLearning(const FadeLearningStep& step)
{
    ShowPicture("fade_learning_header", *step.Stimulus()->Image, _fadeButtons);
}

// Shows VersionA for every such step; the overload for fade differs in header and in the source of
// the image.
void PatternSeparationFadeLayout::ShowRetrievalStep(const PatternSeparationRetrievalStep& step)
{
    ShowPicture("pattern_separation_retrieval_header", *step.Stimulus()->VersionA, _retrievalButtons);
}

void PatternSeparationFadeLayout::ShowRetrievalStep(const FadeRetrievalStep& step)
{
    ShowPicture("fade_retrieval_header", *step.Stimulus()->Image, _retrievalButtons);
}

// Looks up the step at the moment of the answer, and passes on the location together with the
// image size it was taken at.
void PatternSeparationFadeLayout::ReportAnswer(
    bool hasSeenDifferences, Vector2 clickedLocation, Vector2 imageSizeOnScreen) const
{
    const auto step = ExerciseDefinition::CurrentStepAs<PatternSeparationLearningStep>();
    Broadcast(this, ParadigmEvents::PatternSeparationLearningStepAnswered,
        PatternSeparationLearningAnswerArgs(step, hasSeenDifferences, clickedLocation, imageSizeOnScreen));
}

void PatternSeparationFadeLayout::BindAnswer(const QString& key, FadeLearningAnswer answer)
{
    _fadeButton[answer] = BindButton(key, [this, answer] {
        // Marked before the broadcast, so that the mark shows the time left at the tap even if a
        // handler of the event changes the bar.
        MarkAnswerTime();
        Broadcast(this, ParadigmEvents::FadeLearningStepAnswered,
            FadeLearningAnswerArgs(ExerciseDefinition::CurrentStepAs<FadeLearningStep>(), answer));
    });
}

// Unlike the fade learning buttons, these put no mark on the time bar.
void PatternSeparationFadeLayout::BindAnswer(const QString& key, RetrievalHasSeenAnswer answer)
{
    _retrievalButton[answer] = BindButton(key, [this, answer] { ReportRetrieval(answer); });
}

// If the current step is of neither retrieval kind, the tap is only logged and no event goes out.
void PatternSeparationFadeLayout::ReportRetrieval(RetrievalHasSeenAnswer answer) const
{
    using enum ParadigmEvents;
    if (const auto step = ExerciseDefinition::CurrentStepAs<PatternSeparationRetrievalStep>())
        Broadcast(this, PatternSeparationRetrievalStepAnswered, PatternSeparationRetrievalAnswerArgs(step, answer));
    else if (const auto fadeStep = ExerciseDefinition::CurrentStepAs<FadeRetrievalStep>())
        Broadcast(this, FadeRetrievalStepAnswered, FadeRetrievalAnswerArgs(fadeStep, answer));
    else
        LogError(this, "Answer could not be selected: current step is no PS or Fade Retrieval.");
}

}
