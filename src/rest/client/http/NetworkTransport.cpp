#include "rest/client/http/NetworkTransport.h"

#include "host/core/HostLog.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include <deque>

namespace Quorvane::Veltaro::Api {
namespace {

// The exchanges waiting for the network thread. There is one such thread in a process, the instance's.
std::mutex jobsMutex;
std::deque<Action> jobs;

/// An event that outlived a reset may find the jobs taken already, or take a later one early: order stays.
void RunNextJob()
{
    std::unique_lock lock(jobsMutex);
    if (jobs.empty())
        return;
    const Action job = std::move(jobs.front());
    jobs.pop_front();
    lock.unlock();
    job();
}

RestResponse NoReplyInTime()
{
    return {.errorMessage = "No reply within the time-out"};
}

/// Less time than this before its time-out, a request that has waited is not sent.
constexpr std::chrono::milliseconds LeastTimeToSend{10};
/// A server closes a connection kept open for it after a few idle seconds, so Qt opens a new one after this.
constexpr std::chrono::seconds KeptOpenFor{5};

/// A request's body that Qt can read once only. Qt sends a request again by itself, on a new connection, when a
/// connection is reset or closed before the reply; so a backend that resets every connection would meet each try four
/// times, and a burst of requests would become a storm of connections. Unable to go back to the start of the body, Qt
/// gives up instead, and the try fails as the caller should hear of it. A request without a body gets an empty one,
/// which goes as "Content-Length: 0".
class BodyReadOnce : public QIODevice {
public:
    explicit BodyReadOnce(QByteArray body, QObject* parent)
        : QIODevice(parent)
        , _body(std::move(body))
    {
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return false; }
    qint64 size() const override { return _body.size(); }
    bool seek(qint64) override { return false; }
    bool reset() override { return false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, _body.size() - pos());
        std::copy_n(_body.constData() + pos(), count, data);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray _body;
};

QString DistinguishedName(const QByteArrayList& attributes, auto valuesOf)
{
    QStringList parts;
    for (const QByteArray& attribute : attributes) {
        for (const QString& value : valuesOf(attribute))
            parts += QString::fromLatin1(attribute) + "=" + value;
    }
    return parts.join(", ");
}

ServerCertificate::ChainStatus ChainStatusOf(QSslError::SslError error)
{
    switch (error) {
    case QSslError::CertificateExpired:
    case QSslError::CertificateNotYetValid:
        return ServerCertificate::ChainStatus::NotTimeValid;
    case QSslError::SelfSignedCertificate:
    case QSslError::SelfSignedCertificateInChain:
        return ServerCertificate::ChainStatus::UntrustedRoot;
    default:
        return ServerCertificate::ChainStatus::Other;
    }
}

ServerCertificate Examine(const QSslCertificate& peer, const QList<QSslError>& errors)
{
    ServerCertificate found{
        DistinguishedName(peer.subjectInfoAttributes(), [&](const QByteArray& name) { return peer.subjectInfo(name); }),
        DistinguishedName(peer.issuerInfoAttributes(), [&](const QByteArray& name) { return peer.issuerInfo(name); }),
    };
    for (const QSslError& error : errors) {
        if (error.error() == QSslError::NoPeerCertificate) {
            found.policyErrors |= ServerCertificate::RemoteCertificateNotAvailable;
        } else if (error.error() == QSslError::HostNameMismatch) {
            found.policyErrors |= ServerCertificate::RemoteCertificateNameMismatch;
        } else {
            found.policyErrors |= ServerCertificate::RemoteCertificateChainErrors;
            found.chainStatus.push_back(ChainStatusOf(error.error()));
        }
    }
    return found;
}

bool Accepts(const CertificateCallback& check, const QNetworkReply& reply, const QList<QSslError>& errors)
{
    bool accepted = !check && errors.isEmpty();
    if (check)
        Guarded([&] { accepted = check(Examine(reply.sslConfiguration().peerCertificate(), errors)); });
    return accepted;
}

RestResponse ReadResponse(QNetworkReply& reply)
{
    // Qt also reports an HTTP error status as an error, and keeps the status of a reply that broke off.
    const QNetworkReply::NetworkError error = reply.error();
    const bool brokeOff = (error != QNetworkReply::NoError && error <= QNetworkReply::UnknownNetworkError)
        || error == QNetworkReply::ProtocolFailure;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Where Qt would have sent the request again on a new connection. A redirect that keeps the method makes it try
    // too, though it does not follow the redirect, and then the reply is whole.
    if (error == QNetworkReply::ContentReSendError && status == 0)
        return {.errorMessage = "The connection ended before the reply"};
    if (brokeOff || status == 0)
        return {.errorMessage = reply.errorString()};

    RestResponse response{.statusCode = status, .body = reply.readAll()};
    // Qt has joined repeated headers already, but cookies by a line break.
    for (const auto& [name, value] : reply.rawHeaderPairs())
        response.headers[QString::fromLatin1(name)] = QString::fromUtf8(value).replace("\n", ", ");
    return response;
}

}

const std::shared_ptr<NetworkTransport>& NetworkTransport::Instance()
{
    static const auto instance = [] {
        qAddPostRoutine([] { Instance()->Reset(); });
        return std::make_shared<NetworkTransport>();
    }();
    return instance;
}

NetworkTransport::Worker::~Worker()
{
    // Before the exchanges that its signals would reach.
    delete manager;
}

NetworkTransport::~NetworkTransport()
{
    Reset();
}

void NetworkTransport::Send(
    HttpRequest request, std::chrono::milliseconds timeout, ResponseCallback done, ResponseCallback late)
{
    const std::scoped_lock lock(_mutex);
    if (_isStopping)
        return;
    RunOnWorker([this, request = std::move(request), tls = _tls, timeout, done = std::move(done),
                    late = std::move(late)] { Guarded([&] { Exchange(request, tls, timeout, done, late); }); });
}

void NetworkTransport::WarmUp()
{
    const std::scoped_lock lock(_mutex);
    if (_isStopping)
        return;
    RunOnWorker([this] {
        Manager();
        QSslSocket::supportsSsl();
    });
}

void NetworkTransport::EnsureWorker()
{
    if (_worker)
        return;
    _worker = new Worker;
    _worker->moveToThread(&_thread);
    QObject::connect(&_thread, &QThread::finished, _worker, &QObject::deleteLater);
    _thread.start();
}

void NetworkTransport::RunOnWorker(std::function<void()> job)
{
    EnsureWorker();
    // The job travels under a lock of ours rather than inside Qt's event, and the event is made under that lock
    // too, so that all of it is plainly done before the job runs, also to the thread sanitizer. Each event takes
    // the oldest job.
    const std::scoped_lock jobsLock(jobsMutex);
    jobs.push_back(std::move(job));
    QMetaObject::invokeMethod(
        _worker, [] { RunNextJob(); }, Qt::QueuedConnection);
}

QNetworkAccessManager& NetworkTransport::Manager()
{
    if (!_worker->manager) {
        _worker->manager = new QNetworkAccessManager;
        Follow(*_worker);
    }
    return *_worker->manager;
}

void NetworkTransport::SetCertificateCallback(CertificateCallback callback)
{
    const std::scoped_lock lock(_mutex);
    _tls.check = std::move(callback);
}

void NetworkTransport::TrustAuthority(const QByteArray& pem)
{
    const std::scoped_lock lock(_mutex);
    _tls.authorities += pem;
}

SecurityProtocolType NetworkTransport::SecurityProtocol()
{
    const std::scoped_lock lock(_mutex);
    return _tls.protocol;
}

void NetworkTransport::SetSecurityProtocol(SecurityProtocolType protocol)
{
    const std::scoped_lock lock(_mutex);
    _tls.protocol = protocol;
}

void NetworkTransport::Reset()
{
    std::unique_lock lock(_mutex);
    _isStopping = true;
    lock.unlock();
    _thread.quit();
    _thread.wait();
    // The events that would have run these are gone with the worker.
    {
        const std::scoped_lock jobsLock(jobsMutex);
        jobs.clear();
    }

    lock.lock();
    _tls = {};
    _worker = nullptr;
    _isStopping = false;
}

QNetworkRequest NetworkTransport::Prepare(const HttpRequest& request, const Tls& tls)
{
    QNetworkRequest prepared(QUrl::fromEncoded(request.url));
    prepared.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    prepared.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    prepared.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    prepared.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto& [name, value] : request.headers)
        prepared.setRawHeader(name.toLatin1(), value.toUtf8());
    // Qt would add the system's language, which need not be the participant's; "*" asks for none in particular.
    if (!prepared.hasRawHeader("Accept-Language"))
        prepared.setRawHeader("Accept-Language", "*");

    if (!tls.authorities.isEmpty() || tls.protocol != SecurityProtocolType::SystemDefault) {
        QSslConfiguration configuration = prepared.sslConfiguration();
        for (const QByteArray& pem : tls.authorities)
            configuration.addCaCertificates(QSslCertificate::fromData(pem));
        if (tls.protocol != SecurityProtocolType::SystemDefault)
            configuration.setProtocol(
                tls.protocol == SecurityProtocolType::Tls13 ? QSsl::TlsV1_3OrLater : QSsl::TlsV1_2OrLater);
        prepared.setSslConfiguration(configuration);
    }
    return prepared;
}

void NetworkTransport::Exchange(const HttpRequest& request, const Tls& tls, std::chrono::milliseconds timeout,
    ResponseCallback done, ResponseCallback late)
{
    Manager();
    const auto exchange = std::make_shared<UnderWay>(UnderWay{.request = request,
        .tls = tls,
        .done = std::move(done),
        .late = std::move(late),
        .deadline = std::chrono::steady_clock::now() + timeout});
    exchange->server = &ServerOf(*_worker, request);
    exchange->server->waiting.push_back(exchange);

    // Qt's own time-out measures silence, so a trickling reply would never end. The timers live on this thread.
    // What is over holds nothing of its caller: the timer holds the exchange only while its server or Qt does.
    QTimer::singleShot(timeout, _worker, [worker = _worker, weak = std::weak_ptr(exchange)] {
        const ExchangePtr exchange = weak.lock();
        if (!exchange)
            return;
        switch (exchange->stage) {
        case Stage::Waiting: {
            // Never sent, so no reply can come.
            std::erase(exchange->server->waiting, exchange);
            exchange->stage = Stage::Over;
            Guarded([&] { exchange->done(NoReplyInTime()); });
            return;
        }
        case Stage::Probing:
            std::erase(worker->probing, exchange);
            exchange->probe.reset();
            exchange->stage = Stage::Over;
            LetGo(*worker, exchange);
            Guarded([&] { exchange->done(NoReplyInTime()); });
            return;
        case Stage::UnderWay:
            if (!exchange->late) {
                exchange->reply->abort();
                return;
            }
            exchange->stage = Stage::TimedOut;
            LetGo(*worker, exchange);
            Guarded([&] { exchange->done(NoReplyInTime()); });
            return;
        case Stage::TimedOut:
        case Stage::Over:
            return;
        }
    });
    SendWhatMayGo(*_worker, *exchange->server);
}

bool NetworkTransport::Server::IsToBeProbed(std::chrono::steady_clock::time_point now) const
{
    if (isFailing)
        return !wasPastHandshake;
    return !answeredAt || now - *answeredAt > KeptOpenFor;
}

NetworkTransport::Server& NetworkTransport::ServerOf(Worker& worker, const HttpRequest& request)
{
    const QUrl url = QUrl::fromEncoded(request.url);
    const auto [found, isNew] =
        worker.servers.try_emplace(url.scheme() + "://" + url.host() + ":" + QString::number(url.port()));
    Server& server = found->second;
    if (isNew) {
        server.host = url.host();
        server.isTls = url.scheme() == "https";
        server.port = quint16(url.port(url.scheme() == "http" ? 80 : 443));
    }
    return server;
}

void NetworkTransport::SendWhatMayGo(Worker& worker, Server& server)
{
    while (!server.waiting.empty() && (server.MayGoTogether() || server.sent == 0)) {
        const ExchangePtr next = server.waiting.front();
        server.waiting.pop_front();
        // One whose time-out comes as the one before it ends is not sent: its caller hears of the time-out now.
        if (next->deadline - std::chrono::steady_clock::now() < LeastTimeToSend) {
            next->stage = Stage::Over;
            Guarded([&] { next->done(NoReplyInTime()); });
            continue;
        }
        Start(worker, next);
    }
}

void NetworkTransport::Start(Worker& worker, const ExchangePtr& exchange)
{
    Server& server = *exchange->server;
    ++server.sent;
    if (!server.IsToBeProbed(std::chrono::steady_clock::now()))
        return Send(worker, exchange);
    exchange->stage = Stage::Probing;
    worker.probing.push_back(exchange);
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(exchange->deadline - std::chrono::steady_clock::now());
    exchange->probe = std::make_unique<TcpProbe>(server.host, server.port,
        server.isTls ? TcpProbe::Until::Greeted : TcpProbe::Until::Connected,
        std::max(left, std::chrono::milliseconds(0)),
        [&worker, weak = std::weak_ptr(exchange)](TcpProbe::Outcome outcome) {
            const ExchangePtr exchange = weak.lock();
            if (!exchange || exchange->stage != Stage::Probing)
                return;
            std::erase(worker.probing, exchange);
            // Not from inside its own callback.
            exchange->probe.release()->deleteLater();
            if (outcome == TcpProbe::Outcome::Held)
                return Send(worker, exchange);
            exchange->stage = Stage::Over;
            Server& server = *exchange->server;
            server.isFailing = true;
            server.wasPastHandshake = false;
            --server.sent;
            const char* what = outcome == TcpProbe::Outcome::Reset ? "The server reset the connection"
                                                                   : "The server could not be reached";
            Guarded([&] { exchange->done(RestResponse{.errorMessage = what}); });
            SendWhatMayGo(worker, server);
        });
}

void NetworkTransport::Send(Worker& worker, const ExchangePtr& exchange)
{
    exchange->stage = Stage::UnderWay;
    auto* body = new BodyReadOnce(exchange->request.body, nullptr);
    QNetworkReply* reply = worker.manager->sendCustomRequest(
        Prepare(exchange->request, exchange->tls), MethodName(exchange->request.method), body);
    body->setParent(reply);
    exchange->reply = reply;
    worker.underWay[reply] = exchange;
    if (exchange->late) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            exchange->deadline + LateReplyLimit - std::chrono::steady_clock::now());
        QTimer::singleShot(std::max(left, std::chrono::milliseconds(0)), reply, &QNetworkReply::abort);
    }
}

void NetworkTransport::LetGo(Worker& worker, const ExchangePtr& exchange)
{
    Server& server = *exchange->server;
    --server.sent;
    SendWhatMayGo(worker, server);
}

void NetworkTransport::Follow(Worker& worker)
{
    QNetworkAccessManager& manager = *worker.manager;
    // The manager's signals rather than the reply's: Qt's HTTP thread may let go of a reply's connections last, and
    // so destroy what our slots hold there, under a lock of Qt's that the thread sanitizer cannot see.
    QObject::connect(&manager, &QNetworkAccessManager::sslErrors, &manager,
        [&worker](QNetworkReply* reply, const QList<QSslError>& errors) {
            if (const auto found = worker.underWay.find(reply);
                found != worker.underWay.end() && Accepts(found->second->tls.check, *reply, errors))
                reply->ignoreSslErrors();
        });
    QObject::connect(&manager, &QNetworkAccessManager::encrypted, &manager, [&worker](QNetworkReply* reply) {
        if (const auto found = worker.underWay.find(reply);
            found == worker.underWay.end() || !Accepts(found->second->tls.check, *reply, {}))
            reply->abort();
        else
            found->second->isPastHandshake = true;
    });
    QObject::connect(&manager, &QNetworkAccessManager::finished, &manager, [&worker](QNetworkReply* reply) {
        reply->deleteLater();
        const auto found = worker.underWay.find(reply);
        if (found == worker.underWay.end())
            return;
        const ExchangePtr exchange = found->second;
        worker.underWay.erase(found);
        exchange->reply = nullptr;
        const RestResponse response = ReadResponse(*reply);
        const Stage before = std::exchange(exchange->stage, Stage::Over);
        Server& server = *exchange->server;
        // Any reply shows the server there; a connection that failed, other than by our own time-out, shows it
        // gone until the next reply.
        if (response.statusCode != 0) {
            server.answeredAt = std::chrono::steady_clock::now();
            server.isFailing = false;
        } else if (reply->error() != QNetworkReply::OperationCanceledError) {
            server.isFailing = true;
            server.wasPastHandshake = exchange->isPastHandshake;
        }
        if (before == Stage::UnderWay) {
            --server.sent;
            Guarded([&] { exchange->done(response); });
        } else if (before == Stage::TimedOut && response.statusCode != 0)
            Guarded([&] { exchange->late(response); });
        SendWhatMayGo(worker, server);
    });
}

}
