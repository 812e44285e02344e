/*
 * Gives each symbol of a set its number and then hands the symbols out without end. CreateOrder
 * must come first: it arranges the set, numbers it and fills the first round. From then on
 * GetNextStimulusData takes indices from the front of the order and refills it whenever it has run
 * out.
 */
#include "exercise/model/selectors/DigitSymbolStimulusSelector.h"

#include "app/settings/Settings.h"
#include "exercise/model/ParadigmData.h"
#include "foundation/data/Randomizer.h"
#include "foundation/logging/LogExtensions.h"
#include "host/values/Random.h"

namespace Quorvane::Veltaro {

namespace {

constexpr int SeedSalt = 70001;

}

DigitSymbolStimulusSelector::DigitSymbolStimulusSelector(
    int id, SetPtr<DigitSymbolStimulus> stimuliSet, bool isForTraining, bool isRandomized)
    : IStimulusSelector(id, isForTraining, isRandomized)
    , _set(std::move(stimuliSet))
{
}

void DigitSymbolStimulusSelector::CreateOrder()
{
    if (IsRandomized()) {
        // Not the exercise's generator: learning and retrieval can lie in two assignments.
        Randomizer generator(Id() ^ Settings::User().UserId() ^ SeedSalt);
        // Equal set and user ids give an equal seed and so the same arrangement. It has to come
        // before the numbering, which follows the set's order from 1 upwards.
        _set->RandomizeOrderOfAllStimuli([&generator](int min, int max) { return generator.IntRange(min, max); });
    }
    for (int number = 0; const auto& stimulus : _set->AllStimuli()) {
        stimulus->Number = ++number;
        if (stimulus->ModifiedSymbol)
            ParadigmData::LoadedSymbolManipulator().DoAllPreparations(*stimulus->ModifiedSymbol);
    }
    FillOrder();
    // The settings of position 0 go with each symbol handed out.
    _settings = SettingsAt(0);
}

void DigitSymbolStimulusSelector::FillOrder()
{
    _order = Indices(_set->Count());
    // Keeps the last symbol of one round from opening the next. With a single symbol the two are
    // always equal and the loop would never end, hence the size check.
    while (_order.size() >= 2 && _order.front() == _previousIndex)
        RandomizeOrder(_order, Random::IntRange);
}

std::optional<StimulusData<DigitSymbolStimulus>> DigitSymbolStimulusSelector::GetNextStimulusData()
{
    // Checked first, as a refill from an empty set would leave nothing to take from the front.
    if (_set->Count() == 0) {
        LogErrorFormat(this, "There are no stimuli defined for digit-symbol set {0}", Id());
        const auto placeholder = std::make_shared<DigitSymbolStimulus>();
        placeholder->Id = -1;
        return StimulusData<DigitSymbolStimulus>{placeholder, _settings};
    }

    if (_order.empty())
        FillOrder();
    _previousIndex = _order.front();
    _order.pop_front();
    return StimulusData<DigitSymbolStimulus>{_set->AllStimuli()[_previousIndex], _settings};
}

}
