/*
 * Finds a table by name in the assets or in the data folder and makes a new one when there is
 * none. LoadTable picks the place: LoadAsset goes through a cache that lives as long as the
 * program, while LoadFile reads the disk on each call and rejects a file whose header row is
 * unusable. Both fall back on NewTable, which builds a table from the column names alone.
 */
#include "foundation/tables/DataAccess.h"

#include "foundation/logging/Log.h"
#include "foundation/tables/CsvText.h"
#include "host/app/Assets.h"
#include "host/core/Exception.h"
#include "host/files/DataFolder.h"
#include "host/files/Files.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <map>

namespace Quorvane::Utilities::DataAccess {
namespace {

constexpr auto Facility = "DataAccess";

// Keyed by file name only: the settings and column names of the first load hold for later callers
// as well.
std::map<QString, std::shared_ptr<Table>> tableCache;

std::shared_ptr<Table> NewTable(const QString& name, const CsvSetting& settings, const QStringList& columnNames)
{
    return std::make_shared<Table>(columnNames.join(settings.ColumnSeparator()), name, settings);
}

std::shared_ptr<Table> LoadAsset(const QString& fileName, const CsvSetting& settings, const QStringList& columnNames)
{
    // Adds a null entry for a new name. If reading throws, the entry stays null and the next call
    // tries again.
    std::shared_ptr<Table>& table = tableCache[fileName];
    if (table)
        return table;
    if (const auto bytes = Assets::Read("resources/" + fileName + ".txt"))
        return table = std::make_shared<Table>(CsvText::Decode(*bytes), fileName, settings);
    Log::ErrorFormat(Facility, "No table found at path '{0}'... creating new one.", fileName);
    // The new table is cached too, so the error is logged once per name until the cache is
    // cleared.
    return table = NewTable(fileName, settings, columnNames);
}

/// Null when the file is missing or has no header row.
std::shared_ptr<Table> LoadFile(const QString& path, const CsvSetting& settings, const QStringList& columnNames)
{
    if (!Files::Exists(path))
        return nullptr;
    const auto table = std::make_shared<Table>(path, settings);
    const auto isColumn = [&table](const QString& name) { return table->ContainsColumn(name); };
    // Values that share a column with the row headers would overwrite them.
    const bool isShifted = columnNames.mid(1).contains(table->ColumnHeaders().value(settings.RowHeaderIndex()));
    // One known name is enough, as LoadTable appends the others. A first line "volume=5" has
    // neither key nor value and is taken for lost headers.
    if (columnNames.isEmpty() || (std::ranges::any_of(columnNames, isColumn) && !isShifted))
        return table;
    Log::WarnFormat(Facility, "The table '{0}' is empty or has no header row... starting anew.", path);
    return nullptr;
}

}

std::shared_ptr<Table> LoadTable(
    const QString& fileName, FileLocation location, const CsvSetting& settings, const QStringList& columnNames)
{
    if (location == FileLocation::Project)
        return LoadAsset(fileName, settings, columnNames);
    if (location != FileLocation::UserFolder && location != FileLocation::UserFolderProjectFallback)
        throw NotImplementedException("unexpected file location");

    const QString path = GetPersistentFilePath(fileName, "txt");
    std::shared_ptr<Table> table = LoadFile(path, settings, columnNames);
    if (!table) {
        table = location == FileLocation::UserFolder ? NewTable(path, settings, columnNames)
                                                     : LoadAsset(fileName, settings, columnNames);
    }
    // An asset asked for as Project has returned above and does not get these columns.
    for (const QString& name : columnNames) {
        if (!table->ContainsColumn(name))
            table->AppendColumn(name);
    }
    return table;
}

QString GetPersistentFilePath(const QString& fileName, const QString& extension)
{
    const QString path = DataFolder::Path(fileName + u'.' + extension);
    // The name may contain folders, as in "Resources/N", and a later save needs them to exist.
    Files::CreateFolder(QFileInfo(path).path());
    return path;
}

QString ToValidFileName(const QString& name)
{
    static const QRegularExpression forbidden(R"([/\x00])");
    // The leading underscore keeps an empty name, "." and ".." from being special: they become
    // "_", "_." and "_..". " a/b " becomes "_a_b".
    return u'_' + name.trimmed().replace(forbidden, "_");
}

void ClearTabelCache()
{
    // Tables already handed out live on with their holders; the next load reads the asset anew.
    tableCache.clear();
}

}
