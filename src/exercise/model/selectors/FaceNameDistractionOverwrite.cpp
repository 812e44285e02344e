/*
 * Picks a wrong name for a face by moving the names within its group of equal age and gender. Init
 * draws one shift per group and keeps it, and GetSettings applies it to the face's position in the
 * shuffled group. The selector must have built its groups before either is called.
 */
#include "exercise/model/selectors/FaceNameDistractionOverwrite.h"

#include "exercise/model/ExerciseRandom.h"

namespace Quorvane::Veltaro {

void FaceNameDistractionOverwrite::Init()
{
    if (!_shifts.empty())
        return;
    Randomizer& generator = ExerciseRandom::Generator();
    for (const auto group : _selector.AllGroups()) {
        // Neither a rotation nor, for an even count, a mirror with an even shift leaves a name in its place.
        const int count = static_cast<int>(_selector.GetStimuli(group).size());
        const bool isMirrored = count % 2 == 0 && generator.NextInt() % 2 == 0;
        // With four faces and shift 1, position 3 takes the name at 0. Mirrored with shift 2,
        // positions 0, 1, 2 and 3 take those at 1, 0, 3 and 2. A group of one never uses its
        // shift.
        _shifts[group] = {isMirrored ? 2 * generator.NextInt(count / 2) : generator.IntRange(1, count), isMirrored};
    }
}

ParadigmSetting FaceNameDistractionOverwrite::GetSettings(int index)
{
    Init();
    const auto& face = _selector.StimuliSet()->AllStimuli().at(index);
    const auto group = FaceNameRetrievalStimulusSelector::Group::Of(*face);
    const auto& faces = _selector.GetStimuli(group);
    const auto isNamesake = [&face](const auto& other) { return other->Name == face->Name; };
    // Must come before the loop below, which can end only if the group has another name.
    if (std::ranges::all_of(faces, isNamesake))
        return FromAnotherGroup(*face);

    const int count = static_cast<int>(faces.size());
    const ShiftOptions options = _shifts.at(group);
    int other = static_cast<int>(std::ranges::find(faces, face) - faces.begin() + options.Shift) % count;
    if (options.Reversed)
        other = count - 1 - other;
    // The moved position can still hold an equal name when two faces share one. The redraw may
    // then offer a name that another face also gets.
    while (isNamesake(faces[other]))
        other = ExerciseRandom::IntRange(0, count);
    return FaceNameDistractionSetting{faces[other]->Name, faces[other]->NameId};
}

/// Draws nothing. The name should be of the same gender, or it would give itself away.
FaceNameDistractionSetting FaceNameDistractionOverwrite::FromAnotherGroup(const FaceNameStimulus& face) const
{
    StimulusList<FaceNameStimulus> others = _selector.StimuliSet()->AllStimuli();
    std::erase_if(others, [&face](const auto& other) { return other->Name == face.Name; });
    // Works on a copy and keeps the set's order within each part, so the same face gets the same
    // name each time.
    std::ranges::stable_partition(others, [&face](const auto& other) { return other->Gender == face.Gender; });
    if (others.empty())
        return {};
    return {others.front()->Name, others.front()->NameId};
}

}
