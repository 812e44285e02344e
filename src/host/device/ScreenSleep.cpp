#include "host/device/ScreenSleep.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace Quorvane {

void DesktopScreenSleep::SetTimeout(SleepTimeout timeout)
{
    if (timeout == Timeout())
        return;
    ScreenSleep::SetTimeout(timeout);

    // Asking for the session bus where there is none would start one.
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (address.isEmpty())
        return;

    // The request holds as long as the connection that made it, so it also ends when the app dies.
    const QString connection = "veltaro-screen-sleep";
    if (timeout == SleepTimeout::SystemSetting) {
        QDBusConnection::disconnectFromBus(connection);
        return;
    }
    const QString service = "org.freedesktop.ScreenSaver";
    QDBusMessage inhibit = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
    QDBusConnection::connectToBus(address, connection)
        .send(inhibit << "Veltaro"
                      << "An exercise is running");
}

}
