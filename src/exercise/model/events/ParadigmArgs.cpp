/*
 * Holds the constructors of the payloads for a tap on a picture. Each hands the step to
 * BaseStepArgs and the tap to ClickAnswer, directly or through MeasuredClickAnswer, along with its
 * own type name for the log.
 */
#include "exercise/model/events/ParadigmArgs.h"

#include "foundation/logging/LogExtensions.h"

namespace Quorvane::Veltaro {

ClickAnswer::ClickAnswer(const char* payloadName, bool hasSeenDifferences, Vector2 clickedLocation)
    : _hasSeenDifferences(hasSeenDifferences)
    , _clickedLocation(clickedLocation)
{
    // The limit applies to the squared length, so it stands for a distance of 0.00001 and not for
    // an exact zero. A tap at (0.3, 0.4) has 0.25 and is logged if no difference was seen. The
    // values are kept as given either way.
    if (!hasSeenDifferences && clickedLocation.SqrMagnitude() >= 1e-10f)
        LogError(payloadName, "Unexpected parameters.");
}

MeasuredClickAnswer::MeasuredClickAnswer(
    const char* payloadName, bool hasSeenDifferences, Vector2 clickedLocation, Vector2 imageSizeOnScreen)
    : ClickAnswer(payloadName, hasSeenDifferences, clickedLocation)
    , _imageSizeOnScreen(imageSizeOnScreen)
{
}

VisionTestAnswerArgs::VisionTestAnswerArgs(
    std::shared_ptr<VisionTestStep> step, bool hasSeenDifferences, Vector2 clickedLocation)
    : BaseStepArgs(std::move(step))
    , ClickAnswer("VisionTestAnswerArgs", hasSeenDifferences, clickedLocation)
{
}

PatternSeparationLearningAnswerArgs::PatternSeparationLearningAnswerArgs(
    std::shared_ptr<PatternSeparationLearningStep> step, bool hasSeenDifferences, Vector2 clickedLocation,
    Vector2 imageSizeOnScreen)
    : BaseStepArgs(std::move(step))
    , MeasuredClickAnswer("PatternSeparationLearningAnswerArgs", hasSeenDifferences, clickedLocation, imageSizeOnScreen)
{
}

RepeatedLearningAnswerArgs::RepeatedLearningAnswerArgs(std::shared_ptr<RepeatedLearningStep> step,
    bool hasSeenDifferences, Vector2 clickedLocation, Vector2 imageSizeOnScreen)
    : BaseStepArgs(std::move(step))
    , MeasuredClickAnswer("RepeatedLearningAnswerArgs", hasSeenDifferences, clickedLocation, imageSizeOnScreen)
{
}

}
