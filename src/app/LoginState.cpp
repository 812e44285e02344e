#include "app/LoginState.h"

#include "host/scene/Scene.h"

#include <QDeadlineTimer>

namespace Quorvane::Veltaro::LoginState {
namespace {

struct State {
    std::optional<int> userId;
    int tokenNumber = 0;
    QDeadlineTimer renewal;
};

State& Current()
{
    static State state;
    [[maybe_unused]] static const auto reset = Scene::Cleared().Connect(Owner::Forever(), [] { state = {}; });
    return state;
}

}

std::optional<int> UserId()
{
    return Current().userId;
}

int TokenNumber()
{
    return Current().tokenNumber;
}

bool IsRenewing()
{
    return !Current().renewal.hasExpired();
}

void TokenReplaced(int userId)
{
    Current().userId = userId;
    ++Current().tokenNumber;
}

void LoginEnded()
{
    Current().userId.reset();
    RenewalFinished();
}

void RenewalStarted(std::chrono::milliseconds longest)
{
    Current().renewal = QDeadlineTimer(longest);
}

void RenewalFinished()
{
    Current().renewal = {};
}

}
