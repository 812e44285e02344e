#pragma once

#include <QString>

namespace Quorvane {

/// The details of the machine that a bug report names. What the system does not tell is empty or 0.
struct Hardware {
    struct Graphics {
        QString vendor;
        QString name;
        QString api;
        QString apiVersion;
        int megabytes = 0;
    };

    QString systemFamily;
    QString processor;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
    Graphics graphics;

    /// Main thread only.
    static Hardware Read();
};

}
