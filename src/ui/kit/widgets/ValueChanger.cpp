/*
 * Recolours a SveldButton by rewriting entries of its colour transitions, then deselects it;
 * without such a button it logs an error and changes nothing.
 */
#include "ui/kit/widgets/ValueChanger.h"

#include "foundation/logging/LogExtensions.h"
#include "ui/framework/controls/SveldButton.h"
#include "ui/framework/states/TransitionKinds.h"

namespace Quorvane::Veltaro {

void ValueChanger::MakeSveldButtonWhite(bool white)
{
    constexpr Color grey(0.698f, 0.698f, 0.698f);
    auto* button = Object()->GetComponent<SveldButton>();
    if (!button)
        return LogError(this, "No Sveld Button attached!");

    for (const Transitions* transitions : button->SveldTransitions()) {
        // Transitions of another kind give null here and are skipped.
        auto* colors = dynamic_cast<ColorTransitions*>(transitions->TransitionStates());
        if (!colors)
            continue;
        for (auto& state : colors->GetTransitionStates()) {
            // States with other names keep their colours.
            if (state.Name == "Normal" || state.Name == "Highlighted")
                state.StateObject = white ? Color::White() : grey;
        }
    }
    button->OnDeselect();
}

}
