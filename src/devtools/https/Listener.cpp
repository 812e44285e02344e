#include "devtools/https/Listener.h"

#include "devtools/https/OpenSsl.h"
#include "host/values/Format.h"

#include <httplib.h>

namespace Quorvane::Veltaro::Server {

namespace {

/// Linux ends a connected socket that connects to nothing with a reset, and keeps it for the library to close.
void Reset(int socket)
{
    const sockaddr nothing{.sa_family = AF_UNSPEC, .sa_data = {}};
    ::connect(socket, &nothing, sizeof nothing);
}

/// A connection holds its thread while it is kept open, and a client opens up to six.
constexpr int ThreadCount = 32;
constexpr int PatienceSeconds = 60;
/// As a backend would: a client need not pay a new handshake for each request.
constexpr int KeptRequests = 100;
constexpr int IdleSecondsBeforeClosing = 5;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

Request Convert(const httplib::Request& from)
{
    Request request{Text(from.method), Text(from.path), Text(from.target)};
    for (const auto& [name, value] : from.params)
        request.query.insert(Text(name), Text(value));
    for (const auto& [name, value] : from.headers)
        request.headers.insert(Text(name).toLower(), Text(value));
    request.body = QByteArray::fromStdString(from.body);
    for (const auto& [name, part] : from.files)
        request.form[Text(name)] = {
            Text(part.filename), Text(part.content_type), QByteArray::fromStdString(part.content)};
    return request;
}

/// The sockets of a server's TLS connections. The library offers no way to end them, and would wait for each.
class Connections {
public:
    void Watch(SSL_CTX* context)
    {
        SSL_CTX_set_app_data(context, this);
        SSL_CTX_set_info_callback(context, [](const SSL* connection, int event, int) {
            if (event & SSL_CB_HANDSHAKE_START)
                static_cast<Connections*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(connection)))->Add(connection);
        });
    }

    /// Since the listener began.
    int Count() const { return _count; }
    void ResetEach(bool isOn) { _resets = isOn; }

    void CutAll()
    {
        const std::scoped_lock lock(_mutex);
        _cut = true;
        for (const auto& [connection, socket] : _sockets)
            shutdown(socket, SHUT_RDWR);
    }

private:
    void Add(const SSL* connection)
    {
        // OpenSSL releases a connection's data before the library closes its socket.
        static const int slot = SSL_get_ex_new_index(
            0, nullptr, nullptr, nullptr, [](void* ended, void* self, CRYPTO_EX_DATA*, int, long, void*) {
                if (self)
                    static_cast<Connections*>(self)->Remove(ended);
            });
        SSL_set_ex_data(const_cast<SSL*>(connection), slot, this);

        ++_count;
        const std::scoped_lock lock(_mutex);
        const int socket = _sockets[connection] = SSL_get_fd(connection);
        if (_cut)
            shutdown(socket, SHUT_RDWR);
        else if (_resets)
            Reset(socket);
    }

    void Remove(const void* connection)
    {
        const std::scoped_lock lock(_mutex);
        _sockets.erase(connection);
    }

    std::mutex _mutex;
    std::map<const void*, int> _sockets;
    bool _cut = false;
    std::atomic<int> _count = 0;
    std::atomic<bool> _resets = false;
};

}

class Listener::Implementation : httplib::SSLServer {
public:
    Implementation(const Certificate& certificate, int port, Veltaro::Server::Handler handler)
        : SSLServer(OpenSsl::ReadCertificate(certificate.pem).get(), OpenSsl::ReadKey(certificate.keyPem).get())
        , _handler(std::move(handler))
    {
        OpenSsl::Check(is_valid());
        Configure();
        RouteEverything();
        if (!bind_to_port("127.0.0.1", port))
            throw IOException(Format("Port {0} is taken.", port));
        // The library's own backlog is shorter than a client's burst of image requests.
        ::listen(svr_sock_, SOMAXCONN);

        _thread = std::jthread([this] { listen_after_bind(); });
        while (!is_running())
            std::this_thread::yield();
    }

    ~Implementation() override
    {
        stop();
        _connections.CutAll();
    }

    int ConnectionCount() const { return _connections.Count(); }
    void ResetHandshakes(bool isOn) { _connections.ResetEach(isOn); }

private:
    void Configure()
    {
        new_task_queue = [] { return new httplib::ThreadPool(ThreadCount); };
        _connections.Watch(ssl_context());
        set_tcp_nodelay(true);
        set_keep_alive_max_count(KeptRequests);
        set_keep_alive_timeout(IdleSecondsBeforeClosing);
        set_read_timeout(PatienceSeconds);
        // The library's default would let two servers share a port.
        set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    void RouteEverything()
    {
        const auto answer = [this](const httplib::Request& from, httplib::Response& to) { Answer(from, to); };
        Post(".*", answer).Put(".*", answer).Patch(".*", answer).Delete(".*", answer).Get(".*", answer);
        // Given no length, the library would wait for a body that never comes.
        set_pre_routing_handler([answer](const httplib::Request& from, httplib::Response& to) {
            if (from.has_header("Content-Length") || from.has_header("Transfer-Encoding"))
                return HandlerResponse::Unhandled;
            answer(from, to);
            return HandlerResponse::Handled;
        });
    }

    void Answer(const httplib::Request& from, httplib::Response& to) const
    {
        const Reply reply = _handler(Convert(from));
        if (reply.status == 0) {
            const int socket = SSL_get_fd(from.ssl);
            if (reply.resets) {
                Reset(socket);
            } else {
                shutdown(socket, SHUT_RDWR);
            }
            return;
        }
        // Compressing costs far more than it saves on loopback, and the library has no switch for it.
        const_cast<httplib::Request&>(from).headers.erase("Accept-Encoding");
        to.status = reply.status;
        for (const auto& [name, value] : reply.headers)
            to.set_header(name.toStdString(), value.toStdString());
        if (!reply.body.isEmpty())
            to.set_content(reply.body.toStdString(), reply.contentType.toStdString());
    }

    Veltaro::Server::Handler _handler;
    Connections _connections;
    std::jthread _thread;
};

Listener::Listener(const Certificate& certificate, int port, Handler handler)
    : _implementation(std::make_unique<Implementation>(certificate, port, std::move(handler)))
{
}

Listener::~Listener() = default;

int Listener::ConnectionCount() const
{
    return _implementation->ConnectionCount();
}

void Listener::ResetHandshakes(bool isOn)
{
    _implementation->ResetHandshakes(isOn);
}

}
