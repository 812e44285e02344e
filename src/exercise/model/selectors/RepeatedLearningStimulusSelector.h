#pragma once

#include "exercise/model/selectors/PairingStimulusSelector.h"
#include "rest/records/paradigms/RepeatedLearning.h"

namespace Quorvane::Veltaro {

/// Pairs by type; the backend says which pictures change.
class RepeatedLearningStimulusSelector : public PairingStimulusSelector<RepeatedLearningStimulus> {
public:
    /// Gives the current exercise a new generator, whose seed depends on `variant`.
    RepeatedLearningStimulusSelector(
        int id, SetPtr<RepeatedLearningStimulus> stimuliSet, bool isForTraining, bool isRandomized, int variant);

    /// For each stimulus still to come, whether it stays the same. Absent when the vector is too short.
    std::optional<std::vector<bool>> OrderIsSameSettings(
        const Api::List<Api::RepeatedLearningVectorResponse>& vectorResponses) const;

protected:
    std::optional<ParadigmSetting> SettingOf(IStepSettingOverwrite& overwrite, int index) override;
};

}
