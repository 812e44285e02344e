#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

/// The files of assets/, which are compiled into the program. A name is a path below that folder.
namespace Quorvane::Assets {

bool Exists(const QString& name);
std::optional<QByteArray> Read(const QString& name);
/// The names of the files in a folder and its subfolders, sorted.
QStringList List(const QString& folder);
/// For Qt classes that open the file themselves.
QString Path(const QString& name);

}
