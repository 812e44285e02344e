#pragma once

#include "exercise/model/stimuli/ParadigmSettings.h"

#include <deque>

namespace Quorvane::Veltaro {

/// Gives one kind of setting for each stimulus of a selector.
class IStepSettingOverwrite {
public:
    virtual ~IStepSettingOverwrite() = default;
    /// `index` is the stimulus's position in its set.
    virtual ParadigmSetting GetSettings(int index) = 0;
};

using OverwritePtr = std::shared_ptr<IStepSettingOverwrite>;

/// The same time for every stimulus.
template <class TSetting>
class TimeOverwrite : public IStepSettingOverwrite {
public:
    explicit TimeOverwrite(TimeSpan time)
        : _time(time)
    {
    }

    TimeSpan Time() const { return _time; }
    ParadigmSetting GetSettings(int) override { return TSetting{{_time}}; }

private:
    TimeSpan _time;
};

using AnswerTimeOverwrite = TimeOverwrite<AnswerTimeSetting>;
using MemorizationTimeOverwrite = TimeOverwrite<MemorizationTimeSetting>;
using DistractionTimeOverwrite = TimeOverwrite<DistractionTimeSetting>;

/// Spreads two versions of a setting over the stimuli, in a fixed ratio and a seeded order.
class TwoVersionRatioSettingOverwriteBase : public IStepSettingOverwrite {
public:
    /// Adds that many settings, of which `ratio` are version A, and shuffles all.
    void Initialize(float ratio, int stimuliCount);
    /// Raises ArgumentOutOfRangeException beyond the list.
    ParadigmSetting GetSettings(int index) override;

protected:
    TwoVersionRatioSettingOverwriteBase(ParadigmSetting versionA, ParadigmSetting versionB);

private:
    ParadigmSetting _versionA;
    ParadigmSetting _versionB;
    std::vector<ParadigmSetting> _settings;
};

/// Version A shows the same picture twice.
class IsSameImageOverwrite : public TwoVersionRatioSettingOverwriteBase {
public:
    IsSameImageOverwrite(float ratioVersionA, int stimuliCount);
};

using PatternSeparationIsSameImageOverwrite = IsSameImageOverwrite;
using VisionTestIsSameImageOverwrite = IsSameImageOverwrite;

/// Follows the backend's flags in turn. The list of its base is never read, but its draws count.
class RepeatedLearningIsSameImageOverwrite : public IsSameImageOverwrite {
public:
    RepeatedLearningIsSameImageOverwrite(const std::vector<bool>& isSameList, int stimuliCount, float sameRatio);

    bool HasSettings() const { return !_flags.empty(); }
    /// Raises InvalidOperationException when none is left.
    IsSameImageSetting GetNextSetting();

private:
    std::deque<bool> _flags;
};

/// Version A asks for object A.
class PatternCompletionQuestionSettingOverwrite : public TwoVersionRatioSettingOverwriteBase {
public:
    /// Yet to be initialised.
    PatternCompletionQuestionSettingOverwrite();
    PatternCompletionQuestionSettingOverwrite(float objectARatio, int stimuliCount);
};

/// The first `seenCount` stimuli have been seen before.
class RetrievalHasSeenSettingOverwrite : public IStepSettingOverwrite {
public:
    explicit RetrievalHasSeenSettingOverwrite(int seenCount)
        : _seenCount(seenCount)
    {
    }

    ParadigmSetting GetSettings(int index) override { return RetrievalHasSeenSettings{index < _seenCount}; }

private:
    int _seenCount;
};

}
