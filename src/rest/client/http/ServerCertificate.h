#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace Quorvane::Veltaro::Api {

/// What the TLS stack found out about a server.
struct ServerCertificate {
    enum PolicyError {
        None = 0,
        RemoteCertificateNotAvailable = 1,
        RemoteCertificateNameMismatch = 2,
        RemoteCertificateChainErrors = 4,
    };
    enum class ChainStatus { NotTimeValid, UntrustedRoot, Other };

    /// Such as "CN=api.example.org, O=Example".
    QString subject;
    QString issuer;
    /// PolicyError flags.
    int policyErrors = None;
    std::vector<ChainStatus> chainStatus;
};

/// True accepts the server. Called on the network thread, once for each new connection.
using CertificateCallback = std::function<bool(const ServerCertificate&)>;

}
