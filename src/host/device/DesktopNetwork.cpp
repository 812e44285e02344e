#include "host/device/DesktopNetwork.h"

#include "host/core/Exception.h"

#include <QNetworkInformation>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>

namespace Quorvane {
namespace {

constexpr int HttpsPort = 443;

class TcpPing : public Ping {
public:
    explicit TcpPing(const QUrl& address)
    {
        QObject::connect(&_socket, &QTcpSocket::connected, [this] { _hasAnswered = true; });
        _socket.connectToHost(address.host(), address.port(HttpsPort));
    }

    bool IsDone() const override { return _hasAnswered; }
    bool IsUnderWay() const override { return !_hasAnswered && _socket.state() != QTcpSocket::UnconnectedState; }

private:
    bool _hasAnswered = false;
    QTcpSocket _socket;
};

}

NetworkReachability DesktopReachability::Kind()
{
    static const bool isKnown = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* network = isKnown ? QNetworkInformation::instance() : nullptr;
    if (network && network->reachability() == QNetworkInformation::Reachability::Disconnected)
        return NetworkReachability::NotReachable;
    if (network && network->transportMedium() == QNetworkInformation::TransportMedium::Cellular)
        return NetworkReachability::ReachableViaCarrierDataNetwork;
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

std::unique_ptr<Ping> TcpPinger::Start(const QUrl& address)
{
    return std::make_unique<TcpPing>(address);
}

void DesktopWifiSettings::Open()
{
    const QStringList commands[] = {
        {"gnome-control-center", "wifi"}, {"systemsettings", "kcm_networkmanagement"}, {"nm-connection-editor"}};
    for (const QStringList& command : commands) {
        const QString program = QStandardPaths::findExecutable(command.first());
        if (!program.isEmpty() && QProcess::startDetached(program, command.sliced(1)))
            return;
    }
    throw InvalidOperationException("This computer has no program for its network settings.");
}

}
