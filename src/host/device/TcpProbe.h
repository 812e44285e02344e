#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QSocketNotifier;
struct ssl_st;

namespace Quorvane {

/// One TCP connection to a host, made and watched without Qt's sockets, and closed again with nothing sent. A Qt
/// socket tests a connection under way by connecting once more, so where the peer resets each connection as it
/// accepts it, that test begins a new connection, and again, hundreds a second until the socket is given up.
/// Lives on the thread that makes it, whose event loop it needs.
class TcpProbe : public QObject {
public:
    enum class Until {
        Connected,
        /// Connected, it opens a TLS handshake and waits for the server's first word, then gives up the handshake.
        Greeted,
    };
    enum class Outcome {
        UnderWay,
        /// Connected, and greeted where that was asked for.
        Held,
        /// Connected, and then closed or reset by the peer before its greeting.
        Reset,
        /// Refused, unreachable, not found, or no answer in time.
        Failed,
    };

    /// Reports to `done` once, on this thread, unless it is destroyed first.
    TcpProbe(const QString& host, quint16 port, Until until, std::chrono::milliseconds timeout,
        std::function<void(Outcome)> done);
    ~TcpProbe() override;

    Outcome Result() const { return _outcome; }

private:
    /// To the next address of the host, or fails once there is none.
    void ConnectToNext();
    void OnWritable();
    /// The first message of a TLS handshake.
    void Greet();
    void OnReadable();
    void Finish(Outcome outcome);
    void Close();

    QString _host;
    quint16 _port;
    Until _until;
    std::function<void(Outcome)> _done;
    Outcome _outcome = Outcome::UnderWay;
    int _socket = -1;
    int _lookup = -1;
    /// Those still to try, as a socket of Qt's would try them.
    QList<QHostAddress> _addresses;
    ssl_st* _tls = nullptr;
    std::unique_ptr<QSocketNotifier> _writable;
    std::unique_ptr<QSocketNotifier> _readable;
};

}
