/*
 * Finds the toggle that is on, and switches the others off.
 */
#include "host/controls/ToggleGroup.h"

#include "host/controls/Toggle.h"

namespace Quorvane {

Toggle* ToggleGroup::ActiveToggle() const
{
    const auto found = std::ranges::find_if(_toggles, [](const Toggle* toggle) { return toggle->IsOn(); });
    return found == _toggles.end() ? nullptr : found->Get();
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept)
{
    // Handlers of SetIsOn may enable, disable or destroy toggles, so the loop walks a copy and
    // checks for null.
    for (const auto snapshot = _toggles; Toggle * toggle : snapshot) {
        if (toggle && toggle != kept)
            toggle->SetIsOn(false);
    }
}

}
