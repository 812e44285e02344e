/*
 * Deals out settings per stimulus in two ways. The ratio classes fill a list with two versions of
 * a setting, shuffle it and then answer by stimulus index, so asking twice for one index gives the
 * same setting. The repeated learning class also hands out given flags from front to back, and
 * there each call uses one up.
 */
#include "exercise/model/stimuli/SettingOverwrites.h"

#include "exercise/model/ExerciseRandom.h"
#include "foundation/extensions/CollectionExtensions.h"
#include "host/values/Mathf.h"

namespace Quorvane::Veltaro {

TwoVersionRatioSettingOverwriteBase::TwoVersionRatioSettingOverwriteBase(
    ParadigmSetting versionA, ParadigmSetting versionB)
    : _versionA(std::move(versionA))
    , _versionB(std::move(versionB))
{
}

void TwoVersionRatioSettingOverwriteBase::Initialize(float ratio, int stimuliCount)
{
    // With 10 stimuli and a ratio of 0.3, countA is 3, so indexes 0 to 2 get version A and 3 to 9
    // version B before the shuffle. A ratio above 1 gives A throughout, a negative one B.
    const int countA = Mathf::RoundToInt(static_cast<float>(stimuliCount) * ratio);
    for (int each = 0; each < stimuliCount; ++each)
        _settings.push_back(each < countA ? _versionA : _versionB);
    // This shuffles the whole list, so a second call would also move the settings added by the
    // first.
    RandomizeOrder(_settings, ExerciseRandom::IntRange);
}

ParadigmSetting TwoVersionRatioSettingOverwriteBase::GetSettings(int index)
{
    if (index < 0 || index >= std::ssize(_settings))
        throw ArgumentOutOfRangeException(Format("There is no setting for stimulus {0}.", index));
    return _settings[index];
}

IsSameImageOverwrite::IsSameImageOverwrite(float ratioVersionA, int stimuliCount)
    : TwoVersionRatioSettingOverwriteBase(IsSameImageSetting{true}, IsSameImageSetting{false})
{
    Initialize(ratioVersionA, stimuliCount);
}

RepeatedLearningIsSameImageOverwrite::RepeatedLearningIsSameImageOverwrite(
    const std::vector<bool>& isSameList, int stimuliCount, float sameRatio)
    : IsSameImageOverwrite(sameRatio, stimuliCount)
    , _flags(isSameList.begin(), isSameList.end())
{
}

IsSameImageSetting RepeatedLearningIsSameImageOverwrite::GetNextSetting()
{
    // Calling front() on an empty deque is undefined, so the check has to come first.
    if (_flags.empty())
        throw InvalidOperationException("No setting is left.");
    const IsSameImageSetting next{_flags.front()};
    _flags.pop_front();
    return next;
}

PatternCompletionQuestionSettingOverwrite::PatternCompletionQuestionSettingOverwrite()
    : TwoVersionRatioSettingOverwriteBase(PatternCompletionQuestionSetting{PatternCompletionQuestion::ObjectA},
        PatternCompletionQuestionSetting{PatternCompletionQuestion::ObjectB})
{
}

PatternCompletionQuestionSettingOverwrite::PatternCompletionQuestionSettingOverwrite(
    float objectARatio, int stimuliCount)
    : PatternCompletionQuestionSettingOverwrite()
{
    Initialize(objectARatio, stimuliCount);
}

}
