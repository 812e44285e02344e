/*
 * Adapts the inherited memorize and answer parts to repeated learning: it picks the stimulus of a
 * level from the step and wraps the answer in this paradigm's event. The step for the event is
 * looked up when the answer is reported, not kept from the Show calls.
 */
#include "screens/exercise/paradigms/RepeatedLearningLayout.h"

#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/events/ParadigmArgs.h"
#include "foundation/events/EventManager.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {

RepeatedLearningLayout::RepeatedLearningLayout()
    : ChangeDetectionLayout(Globals::Layouts::RepeatedLearning)
{
    SetLocalizedTexts();
}

void RepeatedLearningLayout::ShowRepeatedLearningStepMemorizePart(const RepeatedLearningStep& step, int level)
{
    ShowMemorizePart(*step.Stimuli().at(level));
}

// Needs the level of the preceding memorize part, as stimulus and same-image flag are both read by
// it.
void RepeatedLearningLayout::ShowRepeatedLearningStepAnswerPart(const RepeatedLearningStep& step, int level)
{
    ShowAnswerPart(*step.Stimuli().at(level), step.IsSameImage(level));
}

void RepeatedLearningLayout::ReportAnswer(
    bool hasSeenDifferences, Vector2 clickedLocation, Vector2 imageSizeOnScreen) const
{
    const auto step = ExerciseDefinition::CurrentStepAs<RepeatedLearningStep>();
    Broadcast(this, ParadigmEvents::RepeatedLearningStepAnswered,
        RepeatedLearningAnswerArgs(step, hasSeenDifferences, clickedLocation, imageSizeOnScreen));
}

}
