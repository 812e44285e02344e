#pragma once

#include <QString>

#include <optional>

namespace Quorvane::Veltaro {

/// Why the app can keep no files in a folder.
struct FolderRefusal {
    /// The disk or the user's quota is full. Anything else means that the folder cannot be written at all.
    bool isFull = false;
    /// The system's words, such as "Not a directory".
    QString reason;
};

/// Makes the folder and writes a small file into it, as the app's files are written, then removes that file.
/// Absent when that went through.
std::optional<FolderRefusal> TryWriting(const QString& folder);

}
