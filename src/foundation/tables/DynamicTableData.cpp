/*
 * Keeps a table in memory and its file in step. Set and a defaulted Get both end in Store, which
 * changes the table, saves it through SaveOr and tells whether anything changed; SetText then
 * calls DataChanged. If saving throws, SaveOr runs the caller's undo before the error goes on, so
 * memory does not run ahead of the file.
 */
#include "foundation/tables/DynamicTableData.h"

#include "foundation/logging/LogExtensions.h"

namespace Quorvane::Utilities {

DynamicTableData::DynamicTableData(QString fileName, FileLocation location, QStringList columns, CsvSetting dialect)
    : _location(location)
    , _fileName(std::move(fileName))
    , _columnNames(std::move(columns))
    , _dialect(std::move(dialect))
{
    // Needs the other members, so it runs after they are initialized.
    Reload();
}

void DynamicTableData::Reload()
{
    _table = DataAccess::LoadTable(_fileName, _location, _dialect, _columnNames);
}

void DynamicTableData::Save() const
{
    // Assets are read-only, so a Project table goes to the "Resources" folder instead. With the
    // fallback location, the first save creates the file that later loads prefer to the asset.
    if (_location == FileLocation::Project)
        SaveToResources();
    else
        _table->Save(DataAccess::GetPersistentFilePath(_fileName, "txt"), _dialect);
}

void DynamicTableData::SaveToResources() const
{
    _table->Save(DataAccess::GetPersistentFilePath("Resources/" + _fileName, "txt"), _dialect);
}

bool DynamicTableData::Store(const QString& columnId, const QString& rowId, const QString& text)
{
    const int row = FindRow(rowId);
    if (row < 0) {
        Log::WarnFormat(this, "data with column id '{0}' and row id {1} not found... adding it with value '{2}'",
            columnId, rowId, text);
        // The new row goes to the end, so the old row count is its index for the undo.
        const int added = _table->RowCount();
        _table->AppendRow(MakeRow(columnId, rowId, text));
        SaveOr([&] { _table->RemoveRowRange(added, 1); });
        return true;
    }

    const QString former = _table->Cell(columnId, row);
    // An equal text causes no save and no DataChanged.
    if (former == text)
        return false;
    _table->Set(columnId, row, text);
    SaveOr([&] { _table->Set(columnId, row, former); });
    return true;
}

void DynamicTableData::StoreOnly(const QList<QStringList>& rows)
{
    // Accepts no row, which leaves a copy with just the header row. It is filled apart, so an
    // error while appending does not touch the table.
    Utilities::Table other = _table->FilterRows(
        _table->FileName(), [](int) { return false; }, false);
    for (const QStringList& row : rows)
        other.AppendRow(row);
    // Swaps the contents and not the pointer, so others who hold this table see the new rows.
    // `other` now has the former ones for the undo.
    std::swap(*_table, other);
    SaveOr([&] { std::swap(*_table, other); });
}

QStringList DynamicTableData::MakeRow(const QString& columnId, const QString& rowId, const QString& text) const
{
    QStringList cells;
    // The number of cells so far is the current column. Under the headers key, note, value, the
    // call ("value", "volume", "5") gives volume, an empty cell and 5.
    for (const QString& header : _table->ColumnHeaders())
        cells += cells.size() == _dialect.RowHeaderIndex() ? rowId : header == columnId ? text : QString();
    return cells;
}

int DynamicTableData::FindRow(const QString& rowId) const
{
    // A row that is named like the header column must not be written into the header row.
    QList<int> rows = _table->GetRowIndices(rowId);
    rows.removeOne(_dialect.ColumnHeaderIndex());
    // The first row wins when ids repeat; -1 makes Store append a row.
    return rows.value(0, -1);
}

bool DynamicTableData::SetText(const QString& columnId, const QString& rowId, const QString& text)
{
    const bool isChanged = Store(columnId, rowId, text);
    if (isChanged)
        DataChanged(columnId, rowId, text);
    return isChanged;
}

void DynamicTableData::UseDefault(const QString& columnId, const QString& rowId, const QString& text)
{
    // A Project table only logs here. Elsewhere the default replaces a text that did not parse,
    // and listeners hear of it as of any other change.
    if (_location == FileLocation::Project) {
        Log::ErrorFormat(
            this, "Could not interpret setting '{0}' of '{1}' - returning default value '{2}'", columnId, rowId, text);
    } else {
        // A read must not fail for want of space: the default holds all the same.
        TryOnDisk(this, Format("Could not store the default value of '{0}'.", rowId),
            [&] { SetText(columnId, rowId, text); });
    }
}

void DynamicTableData::SaveOr(const std::function<void()>& undo) const
{
    try {
        Save();
    } catch (...) {
        undo();
        throw;
    }
}

}
