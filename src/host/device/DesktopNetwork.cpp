/*
 * Gives the desktop's view of the network: the kind of link from Qt's network information, a ping
 * by TCP connection, and a settings program to start. A ping only reads the state of its TcpProbe,
 * which changes as the event loop runs, so a caller that waits must let the loop turn.
 */
#include "host/device/DesktopNetwork.h"

#include "host/core/Exception.h"
#include "host/device/TcpProbe.h"

#include <QNetworkInformation>
#include <QProcess>
#include <QStandardPaths>

namespace Quorvane {
namespace {

constexpr int HttpsPort = 443;

/// Connected is answered, and so is a peer that resets the connection once it has taken it: the network is there.
class TcpPing : public Ping {
public:
    // The probe gets no callback, since its result is asked for instead.
    explicit TcpPing(const QUrl& address)
        : _probe(address.host(), quint16(address.port(HttpsPort)), TcpProbe::Until::Connected, PingTimeout, {})
    {
    }

    bool IsDone() const override
    {
        return _probe.Result() == TcpProbe::Outcome::Held || _probe.Result() == TcpProbe::Outcome::Reset;
    }
    bool IsUnderWay() const override { return _probe.Result() == TcpProbe::Outcome::UnderWay; }

private:
    /// Longer than any caller waits.
    static constexpr std::chrono::seconds PingTimeout{30};
    TcpProbe _probe;
};

}

NetworkReachability DesktopReachability::Kind()
{
    // Static, so the backend is loaded once, at the first question, and that result holds for the
    // rest of the run.
    static const bool isKnown = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* network = isKnown ? QNetworkInformation::instance() : nullptr;
    // Only a firm Disconnected means no link; a network that reaches no further than the local
    // site still counts.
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
        // A program that is missing or does not start gives way to the next one.
        if (!program.isEmpty() && QProcess::startDetached(program, command.sliced(1)))
            return;
    }
    throw InvalidOperationException("This computer has no program for its network settings.");
}

}
