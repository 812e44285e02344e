#pragma once

#include "exercise/model/selectors/FaceNameRetrievalStimulusSelector.h"

namespace Quorvane::Veltaro {

/// Offers as the wrong name that of another face of the same age and gender, each name once where it can.
class FaceNameDistractionOverwrite : public IStepSettingOverwrite {
public:
    /// To be added to that very selector, which then owns it.
    explicit FaceNameDistractionOverwrite(const FaceNameRetrievalStimulusSelector& selector)
        : _selector(selector)
    {
    }

    /// Draws how the names of each group are moved. The first GetSettings calls it.
    void Init();
    ParadigmSetting GetSettings(int index) override;

private:
    struct ShiftOptions {
        int Shift;
        bool Reversed;
    };

    FaceNameDistractionSetting FromAnotherGroup(const FaceNameStimulus& face) const;

    const FaceNameRetrievalStimulusSelector& _selector;
    std::map<FaceNameRetrievalStimulusSelector::Group, ShiftOptions> _shifts;
};

}
