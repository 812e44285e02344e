/*
 * Finds out about the connection in two ways: by a ping, which shows that something answers, and
 * by the device's reachability, which only tells the kind of link. Check runs CheckRoutine as a
 * routine of this object, while WaitUntilBack awaits the same routine between its pauses.
 */
#include "app/device/ConnectionChecker.h"

#include "host/core/Exception.h"
#include "host/device/DeviceServices.h"
#include "rest/client/Outcome.h"

namespace Quorvane::Veltaro {
namespace {

// Empty stands for PING_IP.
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
    // Looks once a frame, so the routine can run past the deadline by up to a frame.
    while (!ping->IsDone() && Clock::Now() < deadline)
        co_await NextFrame();
    // Asks the ping again instead of the clock, so an answer that came in during the last frame
    // still counts.
    if (onFinish)
        onFinish(ping->IsDone());
}

Routine ConnectionChecker::WaitUntilBack(std::function<bool()> isBack, std::function<bool()> isOver)
{
    const auto isOffline = [] {
        return DeviceServices::Current().reachability->Kind() == NetworkReachability::NotReachable;
    };
    // Taken once, at the start. If the device had a link then, hasLinkAgain stays false for the
    // whole wait, and only isBack, isOver or a ping can end it.
    const bool wasOffline = isOffline();
    const auto hasLinkAgain = [wasOffline, isOffline] { return wasOffline && !isOffline(); };
    Api::RetryPace pace;
    for (;;) {
        const Clock::Instant probe = Clock::Now() + Clock::FromSeconds(pace.Next());
        const auto isDue = [isBack, isOver, hasLinkAgain, probe] {
            // The probe time only ends the pause. The other three conditions cut it short, so a
            // returning link need not wait for the next ping.
            return isOver() || isBack() || hasLinkAgain() || Clock::Now() >= probe;
        };
        const Wait due = WaitUntil(isDue);
        co_await due;
        // The pause may have ended just because the probe was due, so the conditions are asked
        // again before a ping is spent.
        if (isOver() || isBack() || hasLinkAgain())
            co_return;
        const auto isAnswered = std::make_shared<bool>(false);
        const auto answered = [isAnswered](bool isConnected) { *isAnswered = isConnected; };
        co_await CheckRoutine(answered, TIMEOUT_DURATION);
        // A ping that was answered while the device reports no link does not count, and the next
        // round begins with a new pause.
        if (*isAnswered && !isOffline())
            co_return;
    }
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
