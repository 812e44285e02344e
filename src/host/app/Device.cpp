/*
 * Fills one shared record at first use; callers get the same object, so a change shows everywhere.
 */
#include "host/app/Device.h"

#include <QSysInfo>
#include <QThread>

namespace Quorvane {

Device& Device::Current()
{
    static Device device{
        .kind = DeviceKind::Desktop,
        .model = "Desktop " + QSysInfo::currentCpuArchitecture(),
        .operatingSystem = QSysInfo::prettyProductName(),
        .processorCount = QThread::idealThreadCount(),
    };
    return device;
}

}
