#include "app/NetworkErrorPopups.h"

namespace Quorvane::Veltaro::NetworkErrorPopups {
namespace {

HoldCount& Holds()
{
    static HoldCount holds;
    return holds;
}

}

ScopedHold Quiet()
{
    return Holds().Take();
}

bool AreQuiet()
{
    return Holds().IsHeld();
}

}
