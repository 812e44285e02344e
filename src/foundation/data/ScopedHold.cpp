/*
 * Counts holders by giving each hold the current generation and lowering the count only for holds
 * of that same generation.
 */
#include "foundation/data/ScopedHold.h"

#include "host/scene/Scene.h"

namespace Quorvane::Veltaro {

void ScopedHold::Release()
{
    // Emptied first, so a second Release does nothing.
    if (HoldCount* count = std::exchange(_count, nullptr))
        count->Drop(_generation);
}

ScopedHold HoldCount::Take()
{
    // The counts are statics, which outlive every scene.
    if (_generation == 0) {
        // Generation 0 means not yet connected, so this happens once.
        [[maybe_unused]] const auto reset = Scene::Cleared().Connect(Owner::Forever(), [this] {
            _holders = 0;
            ++_generation;
        });
        _generation = 1;
    }
    ++_holders;
    return ScopedHold(*this, _generation);
}

void HoldCount::Drop(int generation)
{
    if (generation == _generation && _holders > 0)
        --_holders;
}

}
