/*
 * Reads the compiled-in files through Qt's resource system, with Path turning a name into a
 * resource path.
 */
#include "host/app/Assets.h"

#include <QDirIterator>
#include <QFile>

namespace Quorvane::Assets {

bool Exists(const QString& name)
{
    return QFileInfo(Path(name)).isFile();
}

std::optional<QByteArray> Read(const QString& name)
{
    QFile file(Path(name));
    // An empty file gives an empty array, not nullopt.
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

QStringList List(const QString& folder)
{
    QStringList names;
    // Path({}) is the bare prefix, so ":/assets/a/b.png" is listed as "a/b.png".
    for (QDirIterator files(Path(folder), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        names += files.next().sliced(Path({}).size());
    names.sort();
    return names;
}

QString Path(const QString& name)
{
    return ":/assets/" + name;
}

}
