/*
 * Keeps the user id in one function-local static that the three functions share through Current().
 */
#include "app/LoginState.h"

#include "host/scene/Scene.h"

namespace Quorvane::Veltaro::LoginState {
namespace {

std::optional<int>& Current()
{
    static std::optional<int> userId;
    // Static, so the connection is made just once, at the first use.
    [[maybe_unused]] static const auto reset = Scene::Cleared().Connect(Owner::Forever(), [] { userId.reset(); });
    return userId;
}

}

std::optional<int> UserId()
{
    return Current();
}

void TokenReplaced(int userId)
{
    Current() = userId;
}

void LoginEnded()
{
    Current().reset();
}

}
