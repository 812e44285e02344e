#pragma once

#include "host/core/Enum.h"
#include "rest/client/http/ITransport.h"
#include "rest/client/http/ServerCertificate.h"

#include <QByteArrayList>
#include <QThread>

#include <mutex>

class QNetworkAccessManager;
class QNetworkRequest;

namespace Quorvane::Veltaro::Api {

/// The lowest TLS version to accept.
VELTARO_ENUM(SecurityProtocolType, SystemDefault, Tls12, Tls13)

/// HTTPS through Qt Network, on a thread of its own that ends with Qt's application object.
class NetworkTransport : public ITransport {
public:
    static const std::shared_ptr<NetworkTransport>& Instance();
    ~NetworkTransport() override;

    void Send(HttpRequest request, std::chrono::milliseconds timeout, ResponseCallback done,
        ResponseCallback late = {}) override;
    /// Starts the thread and loads the TLS library there, which the first exchange would otherwise wait for.
    void WarmUp();

    /// Without one, a server is accepted when the TLS stack finds nothing wrong.
    void SetCertificateCallback(CertificateCallback callback);
    /// Trusts the PEM certificates besides the system's. Every check stays on.
    void TrustAuthority(const QByteArray& pem);
    SecurityProtocolType SecurityProtocol();
    void SetSecurityProtocol(SecurityProtocolType protocol);

    /// Drops the exchanges under way without calling back, closes all connections and forgets the settings.
    void Reset();

private:
    struct Tls {
        CertificateCallback check;
        QByteArrayList authorities;
        SecurityProtocolType protocol = SecurityProtocolType::SystemDefault;
    };

    static QNetworkRequest Prepare(const HttpRequest& request, const Tls& tls);
    /// These two under _mutex, and not while stopping. The job runs on the thread.
    void EnsureWorker();
    void RunOnWorker(std::function<void()> job);
    /// On the thread.
    QNetworkAccessManager& Manager();
    void Exchange(const HttpRequest& request, const Tls& tls, std::chrono::milliseconds timeout, ResponseCallback done,
        ResponseCallback late);

    std::mutex _mutex;
    Tls _tls;
    QThread _thread;
    /// Lives on the thread, and is deleted there.
    QObject* _worker = nullptr;
    QNetworkAccessManager* _manager = nullptr;
    bool _isStopping = false;
};

}
