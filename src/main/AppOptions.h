#pragma once

#include "host/app/CommandLine.h"

#include <QSize>
#include <QUrl>

namespace Quorvane::Veltaro {

/// What every program that runs the app can be told. What is absent stays as the build has it.
struct AppOptions {
    static void Declare(CommandLine& line);
    /// Raises UsageException for a bad value.
    static AppOptions Read(const CommandLine& line);

    /// Stands in for the backend of every environment, the training images' server and the ping address.
    std::optional<QUrl> server;
    /// One more authority, in PEM form.
    std::optional<QByteArray> trustedCertificate;
    std::optional<QString> dataFolder;
    /// By default that of a phone which fits the desktop.
    std::optional<QSize> size;
    bool logsToStandardError = false;
};

}
