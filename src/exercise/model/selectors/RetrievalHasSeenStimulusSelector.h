/*
 * Runs two sets through one shared queue by giving them a common range of indices. With three seen
 * and two new stimuli, 0 to 2 are seen, and 4 is entry 1 of the new set. IsSeen draws that border
 * for using up a stimulus as well as for looking it up.
 */
#pragma once

#include "exercise/model/selectors/IStimulusSelector.h"

namespace Quorvane::Veltaro {

/// Mixes the stimuli that were learnt with new ones. The indices of the new ones follow those of the seen.
template <class T>
class RetrievalHasSeenStimulusSelector : public IStimulusSelector<T> {
public:
    RetrievalHasSeenStimulusSelector(
        int id, SetPtr<T> seenStimuli, SetPtr<T> notSeenStimuli, bool isForTraining, bool isRandomized)
        : IStimulusSelector<T>(id, isForTraining, isRandomized)
        , _seen(std::move(seenStimuli))
        , _notSeen(std::move(notSeenStimuli))
    {
    }

    std::optional<StimulusData<T>> GetNextStimulusData() override
    {
        // One set with stimuli left is enough to go on; each index is then tried against its own
        // set.
        const auto index = this->TakeIndex(!_seen->AvailableStimuli().empty() || !_notSeen->AvailableStimuli().empty(),
            [this](int each) { return this->TryUse(IsSeen(each) ? *_seen : *_notSeen, StimulusAt(each)); });
        if (!index)
            return std::nullopt;
        return StimulusData<T>{StimulusAt(*index), this->SettingsAt(*index)};
    }

protected:
    void CreateOrder() override
    {
        this->_order = this->Indices(_seen->Count() + _notSeen->Count());
        this->Shuffle(this->_order);
        // Comes after the overwrites added before initialising, so its setting follows theirs.
        // Each call adds another one, which is why initialising must happen only once.
        this->AddSettings(std::make_shared<RetrievalHasSeenSettingOverwrite>(_seen->Count()));
    }

private:
    bool IsSeen(int index) const { return index < _seen->Count(); }

    const std::shared_ptr<T>& StimulusAt(int index) const
    {
        return IsSeen(index) ? _seen->AllStimuli()[index] : _notSeen->AllStimuli()[index - _seen->Count()];
    }

    SetPtr<T> _seen;
    SetPtr<T> _notSeen;
};

}
