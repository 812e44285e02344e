#pragma once

#include "exercise/model/stimuli/SettingOverwrites.h"
#include "exercise/model/stimuli/StimuliSet.h"

namespace Quorvane::Veltaro {

/// What all selectors share, whatever their stimuli. Add the overwrites first, then initialise once.
class StimulusSelectorBase {
public:
    virtual ~StimulusSelectorBase() = default;

    /// That of the set; negative for training.
    int Id() const { return _id; }
    int Context() const { return _context; }
    bool IsForTraining() const { return _isForTraining; }
    bool IsRandomized() const { return _isRandomized; }

    /// Settings are handed out in the order in which their overwrites were added.
    void AddSettings(OverwritePtr settingOverwrite) { _overwrites.push_back(std::move(settingOverwrite)); }
    /// Settles the order of the stimuli.
    void Initialize(int context);

protected:
    using Order = std::deque<int>;

    StimulusSelectorBase(int id, bool isForTraining, bool isRandomized);

    virtual void CreateOrder() = 0;
    virtual std::optional<ParadigmSetting> SettingOf(IStepSettingOverwrite& overwrite, int index);
    std::vector<ParadigmSetting> SettingsAt(int index);

    /// 0 to `count` - 1.
    static Order Indices(int count);
    /// With the exercise's generator, and only if the selector is randomized.
    template <class List>
    void Shuffle(List& list) const
    {
        if (_isRandomized)
            RandomizeOrder(list, SeededDraw());
    }

    /// Goes down the order to the first index that `accept` takes. Without one, an error is logged.
    std::optional<int> TakeIndex(bool hasAvailableStimuli, const std::function<bool(int)>& accept);

    Order _order;

private:
    static RandomizeFunction SeededDraw();

    int _id;
    int _context = 0;
    bool _isForTraining;
    bool _isRandomized;
    std::vector<OverwritePtr> _overwrites;
};

/// Decides which stimulus each step shows, and with which settings.
template <class T>
class IStimulusSelector : public StimulusSelectorBase {
public:
    /// Absent when none is left.
    virtual std::optional<StimulusData<T>> GetNextStimulusData() = 0;

protected:
    using StimulusSelectorBase::StimulusSelectorBase;

    /// Training uses nothing up.
    bool TryUse(StimuliSet<T>& set, const std::shared_ptr<T>& stimulus) const
    {
        return IsForTraining() || set.TryUseStimulus(stimulus);
    }
};

template <class T>
using SelectorPtr = std::shared_ptr<IStimulusSelector<T>>;

}
