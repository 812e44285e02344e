/*
 * Keeps the queue of stimulus indices that the derived selectors work from. Initialising fills it
 * through the subclass's CreateOrder, TakeIndex drains it from the front, and SettingsAt collects
 * the settings for an index that was taken.
 */
#include "exercise/model/selectors/IStimulusSelector.h"

#include "exercise/model/ExerciseRandom.h"
#include "foundation/logging/LogExtensions.h"

#include <numeric>

namespace Quorvane::Veltaro {

StimulusSelectorBase::StimulusSelectorBase(int id, bool isForTraining, bool isRandomized)
    : _id(id)
    , _isForTraining(isForTraining)
    , _isRandomized(isRandomized)
{
}

void StimulusSelectorBase::Initialize(int context)
{
    _context = context;
    _order.clear();
    // Virtual, so it has to run here: called from the constructor, it would not reach the
    // subclass's override.
    CreateOrder();
}

std::optional<ParadigmSetting> StimulusSelectorBase::SettingOf(IStepSettingOverwrite& overwrite, int index)
{
    return overwrite.GetSettings(index);
}

std::vector<ParadigmSetting> StimulusSelectorBase::SettingsAt(int index)
{
    std::vector<ParadigmSetting> settings;
    for (const OverwritePtr& overwrite : _overwrites) {
        // An overwrite without a setting for this index is left out, so the result can be shorter
        // than the list of overwrites.
        if (auto setting = SettingOf(*overwrite, index))
            settings.push_back(std::move(*setting));
    }
    return settings;
}

StimulusSelectorBase::Order StimulusSelectorBase::Indices(int count)
{
    Order indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

RandomizeFunction StimulusSelectorBase::SeededDraw()
{
    return ExerciseRandom::IntRange;
}

std::optional<int> StimulusSelectorBase::TakeIndex(bool hasAvailableStimuli, const std::function<bool(int)>& accept)
{
    if (!hasAvailableStimuli) {
        LogError(this, "cannot get next stimulus: no stimuli left.");
        return std::nullopt;
    }
    while (!_order.empty()) {
        const int index = _order.front();
        // Popped before the test, so a refused index is never offered again. With 3, 1, 2 queued
        // and only 1 accepted, the call returns 1 and leaves 2.
        _order.pop_front();
        if (accept(index))
            return index;
    }
    LogError(this, "Could not get next stimulus: No entries left.");
    return std::nullopt;
}

}
