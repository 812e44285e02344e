#pragma once

#include "host/core/Owner.h"

#include <QFile>

namespace Quorvane::Veltaro {

/// Appends a line {"path", "body"} for each answer as soon as the app has stored it, so that the file can be held
/// against the server's after the app was killed.
class Journal : public Tracked {
public:
    /// Raises IOException when the file cannot be opened.
    explicit Journal(const QString& path);

private:
    QFile _file;
};

}
