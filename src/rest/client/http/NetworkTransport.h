#pragma once

#include "host/core/Enum.h"
#include "host/device/TcpProbe.h"
#include "rest/client/http/ITransport.h"
#include "rest/client/http/ServerCertificate.h"

#include <QByteArrayList>
#include <QThread>

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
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

    enum class Stage { Waiting, Probing, UnderWay, TimedOut, Over };
    struct Server;
    /// What an exchange calls back, and how far it has gone.
    struct UnderWay {
        HttpRequest request;
        Tls tls;
        ResponseCallback done;
        ResponseCallback late;
        /// Of the caller's time-out, on the thread's clock.
        std::chrono::steady_clock::time_point deadline;
        /// What is known of its server, which the worker keeps as long as it lives.
        Server* server = nullptr;
        Stage stage = Stage::Waiting;
        /// Once sent, until it finishes.
        QNetworkReply* reply = nullptr;
        /// While probing.
        std::unique_ptr<TcpProbe> probe;
        /// Its own connection got through its handshake; on one kept open, it never does.
        bool isPastHandshake = false;
    };
    using ExchangePtr = std::shared_ptr<UnderWay>;

    /// The exchanges with one server. Until the server has answered, and again once a connection to it has failed,
    /// one exchange goes at a time: Qt opens a connection for each exchange that waits, and again for those that
    /// still wait after each one that fails. And a connection of our own shows the server there before Qt may open
    /// one, where it has not answered lately or its last connection failed before its handshake: Qt's socket tests
    /// a connection under way by connecting once more, so it connects again and again, hundreds of times a second,
    /// to a server that resets each connection as it takes it.
    struct Server {
        QString host;
        quint16 port = 0;
        /// Greeted with a TLS handshake, where it is probed.
        bool isTls = false;
        /// Its latest reply, of any status.
        std::optional<std::chrono::steady_clock::time_point> answeredAt;
        /// A connection has failed since then.
        bool isFailing = false;
        /// That connection had got through its handshake: the server takes connections, and fails later.
        bool wasPastHandshake = false;
        /// Exchanges sent whose time-out has not yet come.
        int sent = 0;
        std::deque<ExchangePtr> waiting;

        bool MayGoTogether() const { return answeredAt && !isFailing; }
        bool IsToBeProbed(std::chrono::steady_clock::time_point now) const;
    };

    /// Lives on the thread, and is deleted there with what it holds.
    struct Worker : QObject {
        ~Worker() override;
        QNetworkAccessManager* manager = nullptr;
        /// The exchanges whose reply has not finished.
        std::unordered_map<QNetworkReply*, ExchangePtr> underWay;
        /// Those whose server is being probed.
        std::vector<ExchangePtr> probing;
        /// By scheme, host and port.
        std::unordered_map<QString, Server> servers;
    };

    static QNetworkRequest Prepare(const HttpRequest& request, const Tls& tls);
    /// These two under _mutex, and not while stopping. The job runs on the thread.
    void EnsureWorker();
    void RunOnWorker(std::function<void()> job);
    /// On the thread.
    QNetworkAccessManager& Manager();
    void Exchange(const HttpRequest& request, const Tls& tls, std::chrono::milliseconds timeout, ResponseCallback done,
        ResponseCallback late);
    /// Sends what its server lets go now.
    static void SendWhatMayGo(Worker& worker, Server& server);
    static void Start(Worker& worker, const ExchangePtr& exchange);
    /// Hands it to Qt.
    static void Send(Worker& worker, const ExchangePtr& exchange);
    /// Its time-out has come: it no longer holds back the others of its server.
    static void LetGo(Worker& worker, const ExchangePtr& exchange);
    static Server& ServerOf(Worker& worker, const HttpRequest& request);
    /// Connects the signals of the worker's manager, by which every exchange ends.
    static void Follow(Worker& worker);

    std::mutex _mutex;
    Tls _tls;
    QThread _thread;
    Worker* _worker = nullptr;
    bool _isStopping = false;
};

}
