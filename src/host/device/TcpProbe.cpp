/*
 * Tries a host's addresses one after another over non-blocking sockets until one settles the
 * outcome. ConnectToNext opens a socket and OnWritable learns how the attempt ended; where a
 * greeting is wanted, Greet and OnReadable then wait for the server's first byte. The steps after
 * the constructor run from the event loop on one thread. Finish accepts the first outcome only,
 * and closes the socket before it reports.
 */
#include "host/device/TcpProbe.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace Quorvane {

TcpProbe::TcpProbe(const QString& host, quint16 port, Until until, std::chrono::milliseconds timeout,
    std::function<void(Outcome)> done)
    : _host(host)
    , _port(port)
    , _until(until)
    , _done(std::move(done))
{
    // One limit covers the lookup and all addresses together. The timer is bound to this object,
    // so it cannot fire after the probe is destroyed.
    QTimer::singleShot(timeout, this, [this] { Finish(Outcome::Failed); });
    if (const QHostAddress literal(host); !literal.isNull()) {
        _addresses = {literal};
        // Reported from the event loop, as every other outcome is.
        QTimer::singleShot(0, this, [this] { ConnectToNext(); });
        return;
    }
    _lookup = QHostInfo::lookupHost(host, this, [this](const QHostInfo& found) {
        // The lookup is over, so the destructor has nothing left to abort.
        _lookup = -1;
        if (found.error() == QHostInfo::NoError)
            _addresses = found.addresses();
        ConnectToNext();
    });
}

TcpProbe::~TcpProbe()
{
    if (_lookup >= 0)
        QHostInfo::abortHostLookup(_lookup);
    Close();
}

void TcpProbe::ConnectToNext()
{
    // Drops the socket of the previous address, so that no more than one is open.
    Close();
    // Over already, as at a time-out that came first, it opens nothing.
    if (_outcome != Outcome::UnderWay)
        return;
    if (_addresses.isEmpty())
        return Finish(Outcome::Failed);
    const QHostAddress to = _addresses.takeFirst();
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (to.protocol() == QAbstractSocket::IPv6Protocol) {
        auto& six = reinterpret_cast<sockaddr_in6&>(storage);
        six.sin6_family = AF_INET6;
        six.sin6_port = htons(_port);
        const Q_IPV6ADDR bytes = to.toIPv6Address();
        std::copy(std::begin(bytes.c), std::end(bytes.c), six.sin6_addr.s6_addr);
        length = sizeof six;
    } else {
        auto& four = reinterpret_cast<sockaddr_in&>(storage);
        four.sin_family = AF_INET;
        four.sin_port = htons(_port);
        four.sin_addr.s_addr = htonl(to.toIPv4Address());
        length = sizeof four;
    }
    _socket = ::socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // EINPROGRESS is the normal start of a non-blocking connection. Any other error leads to the
    // next address.
    if (_socket < 0
        || (::connect(_socket, reinterpret_cast<const sockaddr*>(&storage), length) != 0 && errno != EINPROGRESS))
        return ConnectToNext();
    _writable = std::make_unique<QSocketNotifier>(_socket, QSocketNotifier::Write);
    QObject::connect(_writable.get(), &QSocketNotifier::activated, this, [this] { OnWritable(); });
}

void TcpProbe::OnWritable()
{
    // A connected socket stays writable and would wake this again at each turn of the loop.
    _writable->setEnabled(false);
    int error = 0;
    socklen_t size = sizeof error;
    // Writable means only that the attempt is over; SO_ERROR tells how, with 0 for connected.
    if (::getsockopt(_socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
        error = errno;
    if (error == ECONNRESET || error == EPIPE)
        return Finish(Outcome::Reset);
    // Refused or unreachable there: perhaps at its next address.
    if (error != 0)
        return ConnectToNext();
    if (_until == Until::Connected)
        return Finish(Outcome::Held);
    Greet();
}

void TcpProbe::Greet()
{
    // Nothing is checked, since nothing but the greeting is read and the handshake goes no further.
    static SSL_CTX* const context = [] {
        SSL_CTX* made = SSL_CTX_new(TLS_client_method());
        if (made)
            SSL_CTX_set_verify(made, SSL_VERIFY_NONE, nullptr);
        return made;
    }();
    _tls = context ? SSL_new(context) : nullptr;
    if (!_tls || SSL_set_fd(_tls, _socket) != 1)
        return Finish(Outcome::Failed);
    // The server name extension takes host names only, so a literal address goes without it.
    if (QHostAddress(_host).isNull())
        SSL_set_tlsext_host_name(_tls, _host.toUtf8().constData());
    // Sends the client's hello and waits, as the socket does not block.
    const int result = SSL_connect(_tls);
    // WANT_READ is the expected end: the hello is out and the reply has yet to come.
    if (result <= 0 && SSL_get_error(_tls, result) != SSL_ERROR_WANT_READ)
        return Finish(Outcome::Reset);
    _readable = std::make_unique<QSocketNotifier>(_socket, QSocketNotifier::Read);
    QObject::connect(_readable.get(), &QSocketNotifier::activated, this, [this] { OnReadable(); });
}

void TcpProbe::OnReadable()
{
    char byte = 0;
    // Peeks without waiting: 0 means closed by the peer, and EAGAIN a false alarm after which the
    // probe waits on.
    const ssize_t read = ::recv(_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (read == 0 || (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
        return Finish(Outcome::Reset);
    if (read > 0)
        Finish(Outcome::Held);
}

void TcpProbe::Finish(Outcome outcome)
{
    if (_outcome != Outcome::UnderWay)
        return;
    // Set before the callback, which may read Result, and so that a later time-out changes
    // nothing.
    _outcome = outcome;
    Close();
    // The callback may destroy the probe.
    if (const auto done = std::move(_done))
        done(outcome);
}

void TcpProbe::Close()
{
    // The notifiers go before the descriptor is closed, since the system may give its number to
    // another file.
    _writable.reset();
    _readable.reset();
    // Freeing the TLS object leaves a socket set by SSL_set_fd open, so that is closed separately.
    if (_tls)
        SSL_free(std::exchange(_tls, nullptr));
    if (_socket >= 0)
        ::close(std::exchange(_socket, -1));
}

}
