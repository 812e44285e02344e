#pragma once

#include "devtools/https/Certificate.h"
#include "devtools/https/Message.h"

#include <memory>

namespace Quorvane::Veltaro::Server {

/// Serves HTTPS on a loopback port for as long as it lives, and cuts all connections when it ends.
class Listener {
public:
    /// Raises IOException when the port is taken.
    Listener(const Certificate& certificate, int port, Handler handler);
    ~Listener();

    /// The connections that it has accepted, each counted at the start of its handshake.
    int ConnectionCount() const;
    /// Resets each connection as its handshake begins, as a firewall or a broken route does, while on.
    void ResetHandshakes(bool isOn);

private:
    class Implementation;
    std::unique_ptr<Implementation> _implementation;
};

}
