#pragma once

#include "exercise/model/selectors/PairingStimulusSelector.h"

namespace Quorvane::Veltaro {

/// Pairs by type. A stimulus that is to be shown both ways comes twice, unchanged and changed, some places apart;
/// where those two stand is not seeded.
class PatternSeparation2StimulusSelector : public PairingStimulusSelector<PatternSeparationStimulus> {
public:
    using PairingStimulusSelector::PairingStimulusSelector;

    std::optional<StimulusData<PatternSeparationStimulus>> GetNextStimulusData() override;

protected:
    void CreateOrder() override;

private:
    struct Showing {
        std::shared_ptr<PatternSeparationStimulus> stimulus;
        /// In the set. A copy has that of its original.
        int index;
    };
    using Showings = std::deque<Showing>;

    Showings Prepare(Api::Enums::StimulusType type);
    static int DrawPosition(const Showings& showings, int stimulusId);

    std::optional<Showings> _patternSeparationOrder;
};

}
