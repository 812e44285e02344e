/*
 * Finds out whether a folder can take files by really writing one. TryWriting makes the folder and
 * its missing parents, WriteProbe writes and syncs one byte, and the first error met becomes the
 * refusal.
 */
#include "main/FolderCheck.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace Quorvane::Veltaro {
namespace {

std::error_code WriteProbe(const QByteArray& path)
{
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return {errno, std::generic_category()};
    // A full disk may still take the name, and refuse only the content.
    const bool written = ::write(file, "x", 1) == 1 && ::fsync(file) == 0;
    // errno is read here, before close and unlink can overwrite it.
    const std::error_code error = written ? std::error_code() : std::error_code(errno, std::generic_category());
    ::close(file);
    ::unlink(path.constData());
    return error;
}

}

std::optional<FolderRefusal> TryWriting(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    std::error_code error;
    std::filesystem::create_directories(path.toStdString(), error);
    if (!error)
        error = WriteProbe(path + "/.write-check");
    if (!error)
        return std::nullopt;
    // ENOSPC and EDQUOT set isFull, while EACCES, for one, leaves it false.
    return FolderRefusal{.isFull = error.value() == ENOSPC || error.value() == EDQUOT,
        .reason = QString::fromStdString(error.message())};
}

}
