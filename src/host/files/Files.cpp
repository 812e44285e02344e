/*
 * Wraps Qt's file functions so that failures surface as exceptions through Fail. Write fills and
 * syncs a temporary file, renames it over the target and then syncs the folder. The order matters:
 * renamed before its sync, the file could be left without its content by a power cut.
 */
#include "host/files/Files.h"

#include "host/core/Exception.h"
#include "host/values/Format.h"

#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace Quorvane::Files {
namespace {

// The default reason is evaluated at each call from errno, so nothing that may change errno can
// come between the failed call and this one.
[[noreturn]] void Fail(const char* action, const QString& path, const QString& reason = qt_error_string())
{
    throw IOException(Format("Could not {0} '{1}': {2}", action, path, reason));
}

void WriteAndSync(const QString& path, QByteArrayView content)
{
    QFile file(path);
    // The flush hands Qt's buffer to the system; without it, fsync would miss what is still
    // buffered. A short write counts as a failure.
    if (!file.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner)
        || file.write(content.data(), content.size()) != content.size() || !file.flush())
        Fail("write", path, file.errorString());
    if (::fsync(file.handle()) != 0)
        Fail("sync", path);
}

/// Makes a rename outlast a power cut. The new file already stands, so a refusal is no failed write.
void SyncFolder(const QString& path)
{
    const int folder = ::open(QFile::encodeName(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

}

bool Exists(const QString& path)
{
    return QFileInfo(path).isFile();
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Covers a failed open as well as a failed read, so neither passes for an empty file.
    if (file.error() != QFile::NoError)
        Fail("read", path, file.errorString());
    return content;
}

void Write(const QString& path, QByteArrayView content)
{
    const QString folder = QFileInfo(path).absolutePath();
    CreateFolder(folder);

    // A fixed name, so that what an interrupted write leaves behind is taken over by the next one.
    const QString temporary = path + ".tmp";
    // Removes the temporary file when writing or renaming throws. It is dismissed once the rename
    // has succeeded.
    auto discard = qScopeGuard([&temporary] { QFile::remove(temporary); });
    WriteAndSync(temporary, content);
    // QFile::rename refuses an existing target, whereas this call replaces it. The temporary file
    // lies in the same folder because a rename cannot cross file systems.
    if (std::rename(QFile::encodeName(temporary), QFile::encodeName(path)) != 0)
        Fail("replace", path);
    discard.dismiss();
    SyncFolder(folder);
}

void Delete(const QString& path)
{
    QFile file(path);
    if (file.exists() && !file.remove())
        Fail("delete", path, file.errorString());
}

void CreateFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        Fail("create the folder", path);
}

void DeleteFolder(const QString& path)
{
    // To Qt the empty path is the working folder.
    if (!path.isEmpty() && !QDir(path).removeRecursively())
        Fail("delete the folder", path);
}

QStringList List(const QString& folder, const QString& wildcard)
{
    QStringList paths;
    const auto filter = QDir::Files | QDir::Hidden | QDir::CaseSensitive;
    for (QDirIterator files(folder, {wildcard}, filter, QDirIterator::Subdirectories); files.hasNext();)
        paths += files.next();
    // The iterator promises no order of its own.
    paths.sort();
    return paths;
}

}
