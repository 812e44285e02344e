#include "app/WaitingIndicator.h"

namespace Quorvane::Veltaro::WaitingIndicator {
namespace {

HoldCount& Holds()
{
    static HoldCount holds;
    return holds;
}

}

ScopedHold Hide()
{
    return Holds().Take();
}

bool IsHidden()
{
    return Holds().IsHeld();
}

Signal<Action, float>& ShowWhileWaiting()
{
    static Signal<Action, float> signal;
    return signal;
}

}
