#pragma once

#include "host/core/Enum.h"

#include <QUrl>

#include <memory>

namespace Quorvane {

VELTARO_ENUM(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork)

/// Tells over which kind of link the device is connected.
class Reachability {
public:
    virtual ~Reachability() = default;
    virtual NetworkReachability Kind() = 0;
};

/// Reports what it is told. A server on this very machine needs no link, whatever the system says.
class FixedReachability : public Reachability {
public:
    NetworkReachability Kind() override { return kind; }

    NetworkReachability kind = NetworkReachability::ReachableViaLocalAreaNetwork;
};

/// One question to another machine, given up when this object goes. Without an answer it is never done.
class Ping {
public:
    virtual ~Ping() = default;
    virtual bool IsDone() const = 0;
    /// Whether an answer may still come.
    virtual bool IsUnderWay() const { return false; }
};

class Pinger {
public:
    virtual ~Pinger() = default;
    virtual std::unique_ptr<Ping> Start(const QUrl& address) = 0;
};

class WifiSettings {
public:
    virtual ~WifiSettings() = default;
    /// Opens the system's screen over the app and returns at once. Raises an error when there is none.
    virtual void Open() = 0;
};

}
