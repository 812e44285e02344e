/*
 * Works in one of two ways, settled in CreateOrder. If no stimulus has the display mode Both, the
 * inherited pairing and its queue are used. Otherwise a queue of showings is built, in which such
 * a stimulus stands twice, and the presence of `_patternSeparationOrder` tells GetNextStimulusData
 * to read that one.
 */
#include "exercise/model/selectors/PatternSeparation2StimulusSelector.h"

#include "host/values/Random.h"

namespace Quorvane::Veltaro {

using Api::Enums::DisplayMode;
using Api::Enums::StimulusType;

void PatternSeparation2StimulusSelector::CreateOrder()
{
    const auto isShownTwice = [](const auto& stimulus) { return stimulus->DisplayMode == DisplayMode::Both; };
    if (std::ranges::none_of(StimuliSet()->AllStimuli(), isShownTwice))
        return PairingStimulusSelector::CreateOrder();

    Showings rooms = Prepare(StimulusType::Room);
    Showings objects = Prepare(StimulusType::Object);
    Showings& order = _patternSeparationOrder.emplace();
    while (rooms.size() >= 2 || objects.size() >= 2) {
        const bool prefersRooms = Random::IntRange(0, 2) == 1;
        // The chosen source always holds two or more: if the objects have fewer, the loop
        // condition guarantees the rooms. With three rooms and two objects, two pairs come out and
        // one room is left over.
        Showings& source = objects.size() < 2 || (prefersRooms && rooms.size() >= 2) ? rooms : objects;
        order.insert(order.end(), source.begin(), source.begin() + 2);
        source.erase(source.begin(), source.begin() + 2);
    }
}

auto PatternSeparation2StimulusSelector::Prepare(StimulusType type) -> Showings
{
    Showings prepared;
    Showings setAside;
    for (const int index : IndicesOf(type)) {
        auto stimulus = StimuliSet()->AllStimuli()[index];
        if (stimulus->DisplayMode == DisplayMode::Both) {
            setAside.push_back({stimulus, index});
            // Only the local pointer moves to the copy; the set's entry stays the original. The
            // copy keeps the Id, by which DrawPosition finds the twin.
            stimulus = std::make_shared<PatternSeparationStimulus>(*stimulus);
            stimulus->DisplayMode = DisplayMode::AlwaysSame;
            // Outside training, a showing is handed out only if the set's TryUseStimulus takes it,
            // so the set has to know the copy.
            StimuliSet()->AddStimulusToAvailableStimuli(stimulus);
        }
        prepared.push_back({stimulus, index});
    }
    Shuffle(prepared);

    // Done after the shuffle, which would otherwise undo the distance between twins.
    for (const Showing& changed : setAside) {
        changed.stimulus->DisplayMode = DisplayMode::AlwaysDifferent;
        prepared.insert(prepared.begin() + DrawPosition(prepared, changed.stimulus->Id), changed);
    }
    return prepared;
}

int PatternSeparation2StimulusSelector::DrawPosition(const Showings& showings, int stimulusId)
{
    const int count = static_cast<int>(showings.size());
    const auto isTwin = [stimulusId](const Showing& each) { return each.stimulus->Id == stimulusId; };

    std::vector<int> valid;
    for (int at = 0; at < count; ++at) {
        // Looks at two entries on either side of the gap before `at`. With the twin at 3 in a list
        // of eight, 2 to 5 are refused and 0, 1, 6 and 7 remain, which leaves at least two entries
        // in between. Lists of up to two take any position.
        const auto first = showings.begin() + std::max(at - 2, 0);
        if (count <= 2 || std::none_of(first, showings.begin() + std::min(at + 2, count), isTwin))
            valid.push_back(at);
    }
    if (!valid.empty())
        return PickRandom(valid, Random::IntRange);
    // The list is too short to keep the distance, so take the end that is farther from the twin.
    return FirstIndexWhere(showings, isTwin) < count / 2 ? count : 0;
}

std::optional<StimulusData<PatternSeparationStimulus>> PatternSeparation2StimulusSelector::GetNextStimulusData()
{
    if (!_patternSeparationOrder)
        return PairingStimulusSelector::GetNextStimulusData();

    while (!_patternSeparationOrder->empty()) {
        const Showing next = _patternSeparationOrder->front();
        _patternSeparationOrder->pop_front();
        if (TryUse(*StimuliSet(), next.stimulus))
            return StimulusData<PatternSeparationStimulus>{next.stimulus, SettingsAt(next.index)};
    }
    return std::nullopt;
}

}
