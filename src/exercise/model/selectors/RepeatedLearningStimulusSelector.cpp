/*
 * Gives the exercise generator a new seed on construction, turns the backend's vector into flags
 * in queue order, and hands out settings for each stimulus. Flags and stimuli are matched by
 * position, so the order must exist before OrderIsSameSettings is called.
 */
#include "exercise/model/selectors/RepeatedLearningStimulusSelector.h"

#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/ExerciseRandom.h"
#include "foundation/logging/LogExtensions.h"

namespace Quorvane::Veltaro {

RepeatedLearningStimulusSelector::RepeatedLearningStimulusSelector(
    int id, SetPtr<RepeatedLearningStimulus> stimuliSet, bool isForTraining, bool isRandomized, int variant)
    : PairingStimulusSelector(id, std::move(stimuliSet), isForTraining, isRandomized)
{
    Randomizer& generator = ExerciseRandom::Generator();
    // Unsigned, so that a large product wraps instead of overflowing. Variant 0 leaves the seed as
    // it is; variant 2 gives 4294967294, which becomes -2.
    const auto spread = static_cast<int>(static_cast<std::uint32_t>(variant) * 2147483647u);
    generator = Randomizer(ExerciseRandom::Seed(ExerciseDefinition::Current()->AssignmentId()) ^ spread);
}

std::optional<std::vector<bool>> RepeatedLearningStimulusSelector::OrderIsSameSettings(
    const Api::List<Api::RepeatedLearningVectorResponse>& vectorResponses) const
{
    // Compares only the sizes; a single stimulus can still lack an entry.
    if (vectorResponses.size() < _order.size()) {
        LogError(this, "Not enough isSameSettings found!");
        return std::nullopt;
    }

    std::vector<bool> flags;
    for (const int index : _order) {
        const int id = StimuliSet()->AllStimuli()[index]->Id;
        const auto entry =
            std::ranges::find_if(vectorResponses, [id](const auto& each) { return each.StimulusId() == id; });
        if (entry == vectorResponses.end())
            LogWarnFormat(this, "The vector has no entry for stimulus {0}, which is shown changed.", id);
        // A missing entry counts as changed, and still adds its flag, so that later flags stay in
        // line with their stimuli.
        flags.push_back(entry != vectorResponses.end() && entry->Selection() == 1);
    }
    return flags;
}

std::optional<ParadigmSetting> RepeatedLearningStimulusSelector::SettingOf(IStepSettingOverwrite& overwrite, int index)
{
    auto* inTurn = dynamic_cast<RepeatedLearningIsSameImageOverwrite*>(&overwrite);
    if (!inTurn)
        return overwrite.GetSettings(index);
    // This kind of overwrite ignores the index and moves on with each call, so it must be asked
    // once per stimulus, in queue order.
    if (!inTurn->HasSettings())
        return std::nullopt;
    return inTurn->GetNextSetting();
}

}
