#pragma once

#include "host/core/Enum.h"
#include "rest/client/http/ITransport.h"
#include "rest/client/http/ServerCertificate.h"

#include <QByteArrayList>
#include <QThread>

#include <mutex>
#include <unordered_map>

class QNetworkAccessManager;
class QNetworkReply;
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

    enum class Stage { UnderWay, TimedOut, Over };
    /// What an exchange calls back, and how far it has gone.
    struct UnderWay {
        CertificateCallback check;
        ResponseCallback done;
        ResponseCallback late;
        Stage stage = Stage::UnderWay;
    };

    /// Lives on the thread, and is deleted there with what it holds.
    struct Worker : QObject {
        ~Worker() override;
        QNetworkAccessManager* manager = nullptr;
        /// The exchanges whose reply has not finished.
        std::unordered_map<QNetworkReply*, std::shared_ptr<UnderWay>> underWay;
    };

    static QNetworkRequest Prepare(const HttpRequest& request, const Tls& tls);
    /// These two under _mutex, and not while stopping. The job runs on the thread.
    void EnsureWorker();
    void RunOnWorker(std::function<void()> job);
    /// On the thread.
    QNetworkAccessManager& Manager();
    void Exchange(const HttpRequest& request, const Tls& tls, std::chrono::milliseconds timeout, ResponseCallback done,
        ResponseCallback late);
    /// Connects the signals of the worker's manager, by which every exchange ends.
    static void Follow(Worker& worker);

    std::mutex _mutex;
    Tls _tls;
    QThread _thread;
    Worker* _worker = nullptr;
    bool _isStopping = false;
};

}
