#pragma once

#include "exercise/model/selectors/IStimulusSelector.h"
#include "exercise/model/stimuli/DigitSymbolStimulus.h"

namespace Quorvane::Veltaro {

/// Numbers the symbols of a set, the same way in each of a user's sessions, and hands them out in endless rounds.
class DigitSymbolStimulusSelector : public IStimulusSelector<DigitSymbolStimulus> {
public:
    DigitSymbolStimulusSelector(int id, SetPtr<DigitSymbolStimulus> stimuliSet, bool isForTraining, bool isRandomized);

    const SetPtr<DigitSymbolStimulus>& StimuliSet() const { return _set; }
    /// An empty set gives a placeholder with the id -1.
    std::optional<StimulusData<DigitSymbolStimulus>> GetNextStimulusData() override;

protected:
    void CreateOrder() override;

private:
    void FillOrder();

    SetPtr<DigitSymbolStimulus> _set;
    std::vector<ParadigmSetting> _settings;
    int _previousIndex = -1;
};

}
