/*
 * Requests arrive through a listener that can be taken away and brought back on its port, and each
 * passes through Serve, which logs it, draws at most one fault and answers. One mutex guards the
 * log, the faults and the flags that waiting requests look at; it is released while the handler
 * runs. GoAway and ClearFaults wake requests that a fault is delaying.
 */
#include "devtools/https/HttpsServer.h"

#include "host/core/Exception.h"
#include "host/values/Format.h"

namespace Quorvane::Veltaro::Server {

HttpsServer::HttpsServer(Certificate certificate, Handler handler, int port)
    : _certificate(std::move(certificate))
    , _handler(std::move(handler))
{
    // The socket stays bound while the listener is away, which keeps the port reserved;
    // ShareAddress lets the listener bind to it as well.
    if (!_reservation.bind(QHostAddress::LocalHost, static_cast<quint16>(port), QAbstractSocket::ShareAddress))
        throw IOException(Format("Cannot listen on port {0}: {1}.", port, _reservation.errorString()));
    ComeBack();
}

HttpsServer::~HttpsServer()
{
    GoAway();
}

QString HttpsServer::Url() const
{
    return Format("https://127.0.0.1:{0}", Port());
}

void HttpsServer::GoAway()
{
    {
        const std::scoped_lock lock(_mutex);
        _away = true;
    }
    // Wakes requests that wait in Serve before the listener is torn down; Hold would otherwise
    // keep them for 24 hours.
    _released.notify_all();
    // The count goes with the listener, so it is added up before the reset.
    if (_listener)
        _earlierConnections += _listener->ConnectionCount();
    _listener.reset();
}

void HttpsServer::ComeBack()
{
    if (_listener)
        return;
    _away = false;
    _listener.emplace(_certificate, Port(), [this](const Request& request) { return Serve(request); });
    // The setting may have changed while there was no listener, so the new one is told.
    _listener->ResetHandshakes(_resetsHandshakes);
}

void HttpsServer::ResetHandshakes(bool isOn)
{
    _resetsHandshakes = isOn;
    if (_listener)
        _listener->ResetHandshakes(isOn);
}

int HttpsServer::Connections() const
{
    return _earlierConnections + (_listener ? _listener->ConnectionCount() : 0);
}

void HttpsServer::Inject(const Fault& fault)
{
    const std::scoped_lock lock(_mutex);
    _faults.push_back(
        {fault, QRegularExpression(fault.route), QRegularExpression(fault.body), QRandomGenerator(fault.seed)});
}

void HttpsServer::ClearFaults()
{
    const std::scoped_lock lock(_mutex);
    _faults.clear();
    // A waiting request compares this number with the one it saw, so it is released even if a new
    // fault is injected at once.
    ++_clearings;
    _released.notify_all();
}

std::vector<LoggedRequest> HttpsServer::Requests(const QString& pattern, const QString& bodyPattern) const
{
    const QRegularExpression route(pattern);
    const QRegularExpression body(bodyPattern);
    const std::scoped_lock lock(_mutex);
    std::vector<LoggedRequest> found;
    for (const auto& request : _log) {
        if (request->Line().contains(route) && QString::fromUtf8(request->body).contains(body))
            found.push_back(*request);
    }
    return found;
}

void HttpsServer::ClearRequests()
{
    const std::scoped_lock lock(_mutex);
    _log.clear();
}

Reply HttpsServer::Serve(const Request& request)
{
    std::unique_lock lock(_mutex);
    // Shared ownership lets ClearRequests drop the entry while this request is still waiting to
    // write its status.
    const auto logged = _log.emplace_back(std::make_shared<LoggedRequest>(LoggedRequest{request}));
    const Fault fault = DrawFault(request);
    const int clearings = _clearings;

    std::optional<Reply> reply;
    const auto handle = [&] {
        // The handler runs unlocked, so that it may take long or call back into this server
        // without blocking the other requests.
        lock.unlock();
        reply = Handle(request);
        lock.lock();
    };
    if (fault.afterHandling)
        handle();
    // A delay of zero passes straight through. A wake-up by ClearFaults ends only the wait: the
    // drawn fault's reply is still given.
    _released.wait_for(lock, fault.delay, [&] { return _away || _clearings != clearings; });
    // Going away outranks the fault's reply, and that outranks the handler's. With AfterHandling
    // the handler has already run, so its effect stays though its reply is replaced.
    if (_away)
        reply = Reply{.status = 0};
    else if (fault.reply)
        reply = fault.reply;
    else if (!reply)
        handle();

    logged->status = reply->status;
    return *reply;
}

Reply HttpsServer::Handle(const Request& request) const
{
    try {
        return _handler(request);
    } catch (const std::exception& error) {
        return {500, error.what(), "text/plain"};
    }
}

Fault HttpsServer::DrawFault(const Request& request)
{
    const QString body = QString::fromUtf8(request.body);
    for (auto& [fault, route, bodyPattern, random] : _faults) {
        // The draw comes last, so only requests that match otherwise use up the random sequence.
        // It lies in [0, 1): a chance of 1 always strikes, 0 never.
        if (fault.times > 0 && request.Line().contains(route) && body.contains(bodyPattern)
            && random.generateDouble() < fault.chance) {
            // Counts down the stored fault; at 0 it is passed over and later faults get their
            // turn.
            --fault.times;
            return fault;
        }
    }
    return {};
}

}
