#pragma once

#include "exercise/model/selectors/DefaultStimulusSelector.h"
#include "exercise/model/stimuli/Stimuli.h"

namespace Quorvane::Veltaro {

/// Takes the faces from the groups of one age and gender in turn, the largest group first.
class FaceNameRetrievalStimulusSelector : public DefaultStimulusSelector<FaceNameStimulus> {
public:
    struct Group {
        FaceNameStimulus::AgeGroups Age;
        FaceNameStimulus::Genders Gender;

        static Group Of(const FaceNameStimulus& face) { return {face.AgeGroup, face.Gender}; }
        auto operator<=>(const Group&) const = default;
    };

    FaceNameRetrievalStimulusSelector(int id, SetPtr<FaceNameStimulus> stimuliSet, bool isForTraining);

    /// Those that have faces: the men from young to old, then the women.
    const std::vector<Group>& AllGroups() const { return _groups; }
    /// Shuffled. Raises KeyNotFoundException for a group without faces.
    const StimulusList<FaceNameStimulus>& GetStimuli(Group group) const;

protected:
    void CreateOrder() override;

private:
    void CollectGroup(Group group);

    std::vector<Group> _groups;
    std::map<Group, StimulusList<FaceNameStimulus>> _names;
};

}
