#pragma once

#include "foundation/data/SingletonBehaviour.h"

#include <QUrl>

namespace Quorvane::Veltaro {

/// Tells whether the internet can be reached right now, and over which kind of link. It shows nothing itself.
class ConnectionChecker : public SingletonBehaviour<ConnectionChecker> {
public:
    /// The build's VELTARO_PING_URL.
    static const char* const PING_IP;
    static constexpr float TIMEOUT_DURATION = 1;

    /// Where pings go: PING_IP, unless another address was set. An empty one brings PING_IP back.
    static QUrl PingAddress();
    static void SetPingAddress(const QUrl& address);

    /// Reports once whether a ping was answered within `timeout` seconds. Bind `onFinish` to its owner.
    void Check(std::function<void(bool)> onFinish, float timeout);
    static Routine CheckRoutine(std::function<void(bool)> onFinish, float timeout);
    /// Ends once the connection is back, or once `isOver` is true: when `isBack` says so, the device that was offline
    /// has a link again, or else a ping is answered, which is tried at the retry pace.
    static Routine WaitUntilBack(std::function<bool()> isBack, std::function<bool()> isOver);

    /// Calls at once the one callback that fits, unless it is empty.
    static void CheckConnectionType(const Action& reachableViaLanCallback, const Action& reachableViaMobileDataCallback,
        const Action& notReachableCallback);

private:
    void Initialize() override { }
};

}
