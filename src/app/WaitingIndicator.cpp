#include "app/WaitingIndicator.h"

#include "host/scene/Scene.h"

namespace Quorvane::Veltaro::WaitingIndicator {
namespace {

bool isHidden = false;

}

bool IsHidden()
{
    return isHidden;
}

void SetHidden(bool hidden)
{
    [[maybe_unused]] static const auto reset = Scene::Cleared().Connect(Owner::Forever(), [] { isHidden = false; });
    isHidden = hidden;
}

Signal<Action, float>& ShowWhileWaiting()
{
    static Signal<Action, float> signal;
    return signal;
}

}
