#pragma once

#include "app/text/Emoji.h"
#include "exercise/model/paradigms/IParadigmStep.h"

namespace Quorvane::Veltaro {

class ExerciseDefinition;

/// Builds what comes before the first trial of each kind: explanation, training and countdown.
namespace ParadigmTrainingFactory {

/// In an explanation, the number of trials.
constexpr auto PARADIGM_STEP_COUNT_KEY = "%paradigm_step_count%";

/// A setting of the build, which a program may replace before an exercise is loaded.
extern QString TrainingImageBaseUrl;

void InsertExplanationSteps(ExerciseDefinition& exercise);
StepList GetExplanationSteps(const IParadigmStep& step, int numberOfSteps);
/// The step that offers to go back by `stepAmount` training steps.
StepPtr AskToRepeatTraining(int stepAmount);

/// The rich text at the top of an explanation. `headerId` is a key.
QString GetHeader(Emoji icon, const QString& headerId, bool isPart2, bool hideExerciseTag);
/// With its emoji codes replaced.
QString GetHeader(const QString& headerText);

}

}
