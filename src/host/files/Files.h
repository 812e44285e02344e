#pragma once

#include <QByteArray>
#include <QStringList>

/// Whole files and folders. Every failure raises IOException.
namespace Quorvane::Files {

bool Exists(const QString& path);
QByteArray Read(const QString& path);

/// Replaces the file atomically, and creates its folder: after a crash or a power cut it is the old file or the
/// new one, whole. Only the user can read it. One path has one writer at a time.
void Write(const QString& path, QByteArrayView content);

/// Does nothing when there is no such file.
void Delete(const QString& path);

void CreateFolder(const QString& path);
/// With all that it holds. Does nothing when there is no such folder.
void DeleteFolder(const QString& path);
/// The sorted paths of the files in a folder and its subfolders whose names match a wildcard.
QStringList List(const QString& folder, const QString& wildcard = "*");

}
