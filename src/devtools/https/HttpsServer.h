#pragma once

#include "devtools/https/Fault.h"
#include "devtools/https/Listener.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpSocket>

#include <condition_variable>
#include <mutex>

namespace Quorvane::Veltaro::Server {

/// A request, and the status that it was answered with: 0 for a drop, absent while it waits.
struct LoggedRequest : Request {
    std::optional<int> status;
};

/// An HTTPS server on loopback, on threads of its own, that logs its requests and can be made to misbehave.
class HttpsServer {
public:
    /// Listens at once. Port 0 takes any free one; a taken port raises IOException.
    HttpsServer(Certificate certificate, Handler handler, int port = 0);
    ~HttpsServer();

    int Port() const { return _reservation.localPort(); }
    /// Such as "https://127.0.0.1:4711".
    QString Url() const;

    /// Cuts all connections and refuses new ones, but keeps the port for ComeBack.
    void GoAway();
    void ComeBack();

    /// Of several faults that fit a request, the one injected first strikes.
    void Inject(const Fault& fault);
    /// Also lets delayed and held requests go on.
    void ClearFaults();

    /// The connections accepted since it first listened.
    int Connections() const;
    /// Resets each connection as its handshake begins, before any request, while on.
    void ResetHandshakes(bool isOn);

    /// In order of arrival; with patterns, only those in whose line, and in whose body, they are found.
    std::vector<LoggedRequest> Requests(const QString& pattern = {}, const QString& bodyPattern = {}) const;
    void ClearRequests();

private:
    struct ArmedFault {
        Fault fault;
        QRegularExpression route;
        QRegularExpression body;
        QRandomGenerator random;
    };

    Reply Serve(const Request& request);
    Reply Handle(const Request& request) const;
    Fault DrawFault(const Request& request);

    const Certificate _certificate;
    const Handler _handler;
    /// Bound but never listening, so that nobody else is given the port while the server is away.
    QTcpSocket _reservation;

    mutable std::mutex _mutex;
    std::condition_variable _released;
    int _clearings = 0;
    bool _away = true;
    std::vector<ArmedFault> _faults;
    std::vector<std::shared_ptr<LoggedRequest>> _log;

    std::optional<Listener> _listener;
    /// Those of the listeners before the present one.
    int _earlierConnections = 0;
    bool _resetsHandshakes = false;
};

}
