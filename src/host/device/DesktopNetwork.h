#pragma once

#include "host/device/Network.h"

namespace Quorvane {

/// Asks the system's network manager. What that does not know counts as a local network.
class DesktopReachability : public Reachability {
public:
    NetworkReachability Kind() override;
};

/// Connects over TCP to the address's port, 443 by default. A refused connection is no answer.
class TcpPinger : public Pinger {
public:
    std::unique_ptr<Ping> Start(const QUrl& address) override;
};

/// Starts the first network settings program that is installed.
class DesktopWifiSettings : public WifiSettings {
public:
    void Open() override;
};

}
