/*
 * Applies each listed change whose state name equals the requested one; entries that share a name
 * together form one look.
 */
#include "ui/kit/widgets/StateChanger.h"

#include "foundation/logging/LogExtensions.h"

namespace Quorvane::Veltaro {

void StateChanger::SetState(const QString& name)
{
    if (std::ranges::find(_states, name, &UiState::StateName) == _states.end())
        LogErrorFormat(this, "State with name {0} not defined.", name);
    for (UiState* state : _states) {
        if (state->StateName() == name)
            state->Apply();
    }
}

}
