#include "app/NetworkErrorPopups.h"

#include "host/scene/Scene.h"

namespace Quorvane::Veltaro::NetworkErrorPopups {
namespace {

bool isSuppressed = false;

}

bool AreSuppressed()
{
    return isSuppressed;
}

void SetSuppressed(bool suppressed)
{
    [[maybe_unused]] static const auto reset = Scene::Cleared().Connect(Owner::Forever(), [] { isSuppressed = false; });
    isSuppressed = suppressed;
}

}
