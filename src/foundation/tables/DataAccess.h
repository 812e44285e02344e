#pragma once

#include "foundation/tables/Table.h"

namespace Quorvane::Utilities {

/// Where the table N lives: in the read-only asset "resources/N.txt" (Project), in the data folder's "N.txt"
/// (UserFolder), or in the first until the second exists.
VELTARO_ENUM(FileLocation, Project, UserFolderProjectFallback, UserFolder)

/// Finds tables by name. Main thread only.
namespace DataAccess {

/// A table that is missing comes with just `columnNames`, and so does a file that has lost its header row.
/// An asset is read once, and all callers share that table.
std::shared_ptr<Table> LoadTable(
    const QString& fileName, FileLocation location, const CsvSetting& settings, const QStringList& columnNames);

/// Also creates the folder of that path.
QString GetPersistentFilePath(const QString& fileName, const QString& extension);
QString ToValidFileName(const QString& name);
void ClearTabelCache();

}

}
