/*
 * Walks through a set by index: CreateOrder lays out the indices, and GetNextStimulusData takes a
 * usable one and returns its stimulus with the settings for that index.
 */
#pragma once

#include "exercise/model/selectors/IStimulusSelector.h"

namespace Quorvane::Veltaro {

/// Hands out each stimulus of a set once, in the set's order or shuffled.
template <class T>
class DefaultStimulusSelector : public IStimulusSelector<T> {
public:
    DefaultStimulusSelector(int id, SetPtr<T> stimuliSet, bool isForTraining, bool isRandomized)
        : IStimulusSelector<T>(id, isForTraining, isRandomized)
        , _set(std::move(stimuliSet))
    {
    }

    const SetPtr<T>& StimuliSet() const { return _set; }

    std::optional<StimulusData<T>> GetNextStimulusData() override
    {
        const auto index = this->TakeIndex(!_set->AvailableStimuli().empty(),
            [this](int each) { return this->TryUse(*_set, _set->AllStimuli()[each]); });
        // No index means that no usable stimulus is left, so the caller must check the result
        // before reading it.
        if (!index)
            return std::nullopt;
        return StimulusData<T>{_set->AllStimuli()[*index], this->SettingsAt(*index)};
    }

protected:
    void CreateOrder() override
    {
        // The order holds positions in AllStimuli, so the set must not be rearranged afterwards.
        // The base class depends on T, hence the this-> before inherited names.
        this->_order = this->Indices(_set->Count());
        this->Shuffle(this->_order);
    }

private:
    SetPtr<T> _set;
};

}
