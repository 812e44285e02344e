/*
 * Builds the order of the retrieval faces from shuffled groups of equal age and gender.
 * CreateOrder first collects the groups, then takes one face from each in turn until all are
 * placed. The groups stay available through GetStimuli, where FaceNameDistractionOverwrite looks
 * for wrong names.
 */
#include "exercise/model/selectors/FaceNameRetrievalStimulusSelector.h"

namespace Quorvane::Veltaro {

FaceNameRetrievalStimulusSelector::FaceNameRetrievalStimulusSelector(
    int id, SetPtr<FaceNameStimulus> stimuliSet, bool isForTraining)
    : DefaultStimulusSelector(id, std::move(stimuliSet), isForTraining, true)
{
}

const StimulusList<FaceNameStimulus>& FaceNameRetrievalStimulusSelector::GetStimuli(Group group) const
{
    const auto found = _names.find(group);
    if (found == _names.end())
        throw KeyNotFoundException(Format("The set has no face that is {0} and {1}.", group.Age, group.Gender));
    return found->second;
}

void FaceNameRetrievalStimulusSelector::CollectGroup(Group group)
{
    StimulusList<FaceNameStimulus> faces = StimuliSet()->AllStimuli();
    std::erase_if(faces, [group](const auto& face) { return Group::Of(*face) != group; });
    // Groups without faces enter neither container, so GetStimuli succeeds for each group in
    // AllGroups.
    if (faces.empty())
        return;
    Shuffle(faces);
    _groups.push_back(group);
    _names[group] = std::move(faces);
}

void FaceNameRetrievalStimulusSelector::CreateOrder()
{
    for (const auto gender : EnumValues<FaceNameStimulus::Genders>()) {
        for (const auto age : EnumValues<FaceNameStimulus::AgeGroups>())
            CollectGroup({age, gender});
    }

    std::vector<Group> turns = _groups;
    Shuffle(turns);
    // The sort is stable, so groups of equal size keep the shuffled order from the line above.
    std::ranges::stable_sort(turns, std::greater(), [this](Group group) { return GetStimuli(group).size(); });

    const auto& all = StimuliSet()->AllStimuli();
    // Groups A, B and C with 3, 2 and 1 faces give the order A B C A B A: a group that has run out
    // is skipped.
    for (std::size_t round = 0; round < all.size(); ++round) {
        for (const Group group : turns) {
            if (const auto& faces = GetStimuli(group); round < faces.size())
                _order.push_back(static_cast<int>(std::ranges::find(all, faces[round]) - all.begin()));
        }
    }
}

}
