#pragma once

#include "exercise/model/paradigms/BaseParadigmStep.h"

namespace Quorvane::Veltaro {

/// A trial in which one picture for each level is memorized and then asked about. Each level has a record of its
/// own; the last level's record, or a skipped one, ends the step.
template <class TStimulus, class TApiModel, class TAnswerModel>
class BaseMultiLevelParadigmStep : public BaseTrialStep<TStimulus, TApiModel, TAnswerModel> {
    using Base = BaseTrialStep<TStimulus, TApiModel, TAnswerModel>;

public:
    int LevelCount() const { return static_cast<int>(_stimuli.size()); }
    /// Forgets the stimuli and their settings.
    void SetLevelCount(int levelCount, bool showSame = false)
    {
        _stimuli.assign(levelCount, nullptr);
        _isSame.assign(levelCount, {showSame});
    }

    /// One for each level.
    const StimulusList<TStimulus>& Stimuli() const { return _stimuli; }
    /// Whether the level asks about the unchanged picture.
    virtual bool IsSameImage(int level) const { return _isSame.at(level).IsSame; }
    TimeSpan MemorizationTime() const { return _memorizationTime.Value; }
    TimeSpan DistractionTime() const { return _distractionTime.Value; }

    bool TrySetSelector(SelectorPtr<TStimulus> selector) final
    {
        this->_selector = std::move(selector);
        for (int level = 0; level < LevelCount();) {
            const auto data = this->_selector->GetNextStimulusData();
            if (!data)
                return false;
            if (CanShow(*data->Stimulus))
                ApplySettings(*data, level++);
        }
        return true;
    }

    ImageList GetAllImageInfo() const final
    {
        ImageList images;
        for (int level = 0; level < LevelCount() && _stimuli[level]; ++level) {
            images.push_back(_stimuli[level]->VersionA);
            if (!IsSameImage(level))
                images.push_back(_stimuli[level]->VersionB);
        }
        return images;
    }

protected:
    explicit BaseMultiLevelParadigmStep(int levelCount)
    {
        this->_answerTime.Value = TimeSpan(0, 0, 6);
        SetLevelCount(levelCount);
    }

    /// For training and the developer scenes, which leave more time.
    BaseMultiLevelParadigmStep(const TApiModel& apiModel, int levelCount, bool showSame)
        : Base(apiModel)
    {
        this->_answerTime.Value = TimeSpan(0, 0, 10);
        SetLevelCount(levelCount, showSame);
    }

    virtual int GetLevelCount(const TApiModel& apiModel) const = 0;
    /// A stimulus that is refused is passed over.
    virtual bool CanShow(const TStimulus&) const { return true; }

private:
    void ApplyApiModelData(const TApiModel& apiModel) final { SetLevelCount(GetLevelCount(apiModel)); }

    void ApplySettings(const StimulusData<TStimulus>& data, int level)
    {
        _stimuli[level] = data.Stimulus;
        data.TryOverrideSetting(_isSame[level]);
        data.TryOverrideSetting(this->_answerTime);
        data.TryOverrideSetting(_memorizationTime);
        data.TryOverrideSetting(_distractionTime);
    }

    bool IsLastRecord() const final
    {
        const auto record = this->AnswerModel();
        const int level = record->AnswerNumber() == Api::Enums::AnswerNumber::SecondAnswer ? 1 : 0;
        return level >= LevelCount() - 1 || record->StepStatus() == Api::Enums::StepStatus::Skipped;
    }

    StimulusList<TStimulus> _stimuli;
    std::vector<IsSameImageSetting> _isSame;
    MemorizationTimeSetting _memorizationTime{{TimeSpan(0, 0, 5)}};
    DistractionTimeSetting _distractionTime{{TimeSpan(0, 0, 1)}};
};

}
