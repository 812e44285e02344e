#pragma once

#include "exercise/model/stimuli/DigitSymbolStimulus.h"
#include "exercise/model/stimuli/StimuliSet.h"

/// The built-in stimuli to practise with. Each call makes them anew.
namespace Quorvane::Veltaro::TrainingStimuli {

/// The address of a training or explanation image.
QString ImageUrl(const QString& path);

/// One of three pictures, counted from 1.
std::shared_ptr<VisionTestStimulus> VisionTest(int picture, bool isSame);
StimulusList<FadeStimulus> Fade(FadeLearningAnswer kind);
StimulusList<PatternSeparationStimulus> PatternSeparation(Api::Enums::Level level);
StimulusList<RepeatedLearningStimulus> RepeatedLearning();
StimulusList<PatternCompletionStimulus> PatternCompletion();
/// One for each file of assets/gestures.
StimulusList<DigitSymbolStimulus> DigitSymbol();

}
