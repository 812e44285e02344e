/*
 * Connects the request and answer events of repeated learning to the level-by-level run of the
 * base class, and supplies the two screens of a level, one to memorize and one to answer, from its
 * own layout.
 */
#include "exercise/run/paradigms/RepeatedLearningObserver.h"

namespace Quorvane::Veltaro {

void RepeatedLearningObserver::Initialize()
{
    using enum ParadigmEvents;
    BaseParadigmObserver::Initialize();
    ListenTo(RepeatedLearningStepRequested, [this](const RepeatedLearningRequestArgs& args) { RunStep(args.Step()); });
    ListenTo(RepeatedLearningStepAnswered, [this](const RepeatedLearningAnswerArgs& args) { OnLevelAnswered(args); });
}

void RepeatedLearningObserver::ShowMemorizePart(const RepeatedLearningStep& step, int level)
{
    Layout().ShowRepeatedLearningStepMemorizePart(step, level);
}

void RepeatedLearningObserver::ShowAnswerPart(const RepeatedLearningStep& step, int level)
{
    Layout().ShowRepeatedLearningStepAnswerPart(step, level);
}

}
