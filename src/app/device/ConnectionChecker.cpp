#include "app/device/ConnectionChecker.h"

#include "host/core/Exception.h"
#include "host/device/DeviceServices.h"

namespace Quorvane::Veltaro {
namespace {

QUrl chosenAddress;

}

const char* const ConnectionChecker::PING_IP = VELTARO_PING_URL;

QUrl ConnectionChecker::PingAddress()
{
    return chosenAddress.isEmpty() ? QUrl(PING_IP) : chosenAddress;
}

void ConnectionChecker::SetPingAddress(const QUrl& address)
{
    chosenAddress = address;
}

void ConnectionChecker::Check(std::function<void(bool)> onFinish, float timeout)
{
    StartRoutine(CheckRoutine(std::move(onFinish), timeout));
}

Routine ConnectionChecker::CheckRoutine(std::function<void(bool)> onFinish, float timeout)
{
    const std::unique_ptr<Ping> ping = DeviceServices::Current().pinger->Start(PingAddress());
    const Clock::Instant deadline = Clock::Now() + Clock::FromSeconds(timeout);
    while (!ping->IsDone() && Clock::Now() < deadline)
        co_await NextFrame();
    if (onFinish)
        onFinish(ping->IsDone());
}

void ConnectionChecker::CheckConnectionType(const Action& reachableViaLanCallback,
    const Action& reachableViaMobileDataCallback, const Action& notReachableCallback)
{
    const auto call = [](const Action& callback) {
        if (callback)
            callback();
    };
    switch (DeviceServices::Current().reachability->Kind()) {
    case NetworkReachability::NotReachable:
        return call(notReachableCallback);
    case NetworkReachability::ReachableViaCarrierDataNetwork:
        return call(reachableViaMobileDataCallback);
    case NetworkReachability::ReachableViaLocalAreaNetwork:
        return call(reachableViaLanCallback);
    }
    throw ArgumentOutOfRangeException("The device reports an unknown kind of reachability.");
}

}
