/*
 * Holds a table as a list of lines, with one row for the column headers and one column for the row
 * headers. Text is parsed by CsvText and appended; UpdateHeaders then drops empty rows and pads
 * short ones, as it does after most changes of shape. Lookups take an index or a header name: the
 * Find methods give -1 for what is missing, while ColumnOf, RowOf and CellAt throw. Row indices
 * can shift whenever empty rows are dropped, so they should not be kept across such changes.
 */
#include "foundation/tables/Table.h"

#include "foundation/tables/CsvText.h"
#include "host/core/Exception.h"
#include "host/files/Files.h"
#include "host/values/Format.h"

#include <QCollator>
#include <QIODevice>
#include <QTextStream>

namespace Quorvane::Utilities {
namespace {

[[noreturn]] void RefuseKey(const char* kind, const Table::Key& key)
{
    const QString text = std::visit([](const auto& value) { return ToText(value); }, key);
    throw ArgumentOutOfRangeException(Format("The table has no {0} '{1}'.", kind, text));
}

/// The index that a key stands for, or -1.
int Find(const Table::Key& key, int count, const auto& headers)
{
    // An index out of range becomes -1, just like an unknown name.
    if (const int* index = std::get_if<int>(&key))
        return *index >= 0 && *index < count ? *index : -1;
    // The headers come as a function, so the list is built only for a name. The first of equal
    // headers wins.
    return static_cast<int>(headers().indexOf(std::get<QString>(key)));
}

QList<int> IndicesWhere(const QStringList& cells, const auto& matches)
{
    QList<int> indices;
    for (int index = 0; index < cells.size(); ++index) {
        if (matches(cells[index]))
            indices += index;
    }
    return indices;
}

QList<int> IndicesOf(const QStringList& headers, const QString& name, bool ignoreCase)
{
    return IndicesWhere(headers,
        [&](const QString& header) { return ignoreCase ? header.toLower() == name.toLower() : header == name; });
}

QList<int> Filled(const QStringList& cells, int leftOut)
{
    // Gives positions in the full list, so the header must be left out by its index afterwards and
    // not cut off before: id, an empty cell and 5 with `leftOut` 0 give just 2.
    QList<int> indices = IndicesWhere(cells, [](const QString& cell) { return !cell.isEmpty(); });
    indices.removeOne(leftOut);
    return indices;
}

QStringList Without(QStringList cells, int leftOut)
{
    // Callers pass -1 to keep all cells.
    if (leftOut >= 0 && leftOut < cells.size())
        cells.removeAt(leftOut);
    return cells;
}

}

Table::Table(const QString& file, CsvSetting settings)
    : Table(file, 0, 0, std::move(settings))
{
    // The parameter has been moved from by now, so the member is used.
    LoadFile(file, _settings);
}

Table::Table(QIODevice& stream, QString fileName, CsvSetting settings)
    : Table(std::move(fileName), 0, 0, std::move(settings))
{
    LoadFromStream(stream, _settings);
}

Table::Table(const QString& input, QString fileName, CsvSetting settings)
    : Table(std::move(fileName), 0, 0, std::move(settings))
{
    LoadFromString(input, _settings);
}

Table::Table(QString fileName, int columns, int rows, CsvSetting settings)
    : _settings(std::move(settings))
    , _fileName(std::move(fileName))
{
    // Without columns there are no rows either, whatever `rows` says.
    for (int row = 0; row < rows && columns > 0; ++row)
        AddLine(QStringList(columns, "N/A"));
}

void Table::LoadFile(const QString& fileName, const CsvSetting& settings)
{
    LoadFromString(CsvText::Decode(Files::Read(fileName)), settings);
}

void Table::LoadFromStream(QIODevice& stream, const CsvSetting& settings)
{
    LoadFromString(CsvText::Decode(stream.readAll()), settings);
    // The caller's stream is read to its end and cannot be read further after this.
    stream.close();
}

void Table::LoadFromString(const QString& input, const CsvSetting& settings)
{
    // Rows are added to those already there. With 3 rows present the new ones count from 3, so a
    // header index of 0 is not met again and no comment columns are looked for.
    for (const QStringList& cells : CsvText::Read(input, settings, RowCount()))
        AddLine(cells);
    // Also removes the row without cells that CsvText::Read puts at the end.
    UpdateHeaders();
}

void Table::Save(const QString& fileName, const CsvSetting& setting) const
{
    Files::Write(fileName, Text(setting).toUtf8());
}

void Table::Save(QTextStream& writer, const CsvSetting& setting) const
{
    writer << Text(setting);
}

QString Table::ToString() const
{
    return Format("Table '{0}':\n{1}", _fileName, Text(_settings));
}

QString Table::Text(const CsvSetting& setting) const
{
    QString text;
    for (const Line& line : _cells)
        text += CsvText::WriteLine(*line, ColumnCount(), setting);
    return text;
}

QStringList Table::RowHeaders() const
{
    QStringList headers;
    for (const Line& line : _cells)
        headers += line->value(_settings.RowHeaderIndex());
    return headers;
}

QStringList Table::ColumnHeaders() const
{
    // The line is null when the table has too few rows to reach the header index, and then there
    // are no headers.
    const Line headers = _cells.value(_settings.ColumnHeaderIndex());
    return headers ? *headers : QStringList();
}

int Table::FindColumn(const Key& column) const
{
    return Find(column, ColumnCount(), [this] { return ColumnHeaders(); });
}

int Table::FindRow(const Key& row) const
{
    return Find(row, RowCount(), [this] { return RowHeaders(); });
}

int Table::ColumnOf(const Key& column) const
{
    const int index = FindColumn(column);
    if (index < 0)
        RefuseKey("column", column);
    return index;
}

int Table::RowOf(const Key& row) const
{
    const int index = FindRow(row);
    if (index < 0)
        RefuseKey("row", row);
    return index;
}

QString& Table::CellAt(const Key& column, const Key& row) const
{
    QStringList& cells = *_cells[RowOf(row)];
    // An index also reaches the cells that a long row has beyond the headers.
    const int index = std::holds_alternative<int>(column) ? std::get<int>(column) : FindColumn(column);
    // Measured against this row's own length, not the column count. A name that was not found
    // arrives as -1.
    if (index < 0 || index >= cells.size())
        RefuseKey("column", column);
    return cells[index];
}

int Table::GetColumnIndex(const QString& headerName, bool ignoreCase) const
{
    return GetColumnIndices(headerName, ignoreCase).value(0, -1);
}

int Table::GetRowIndex(const QString& headerName, bool ignoreCase) const
{
    return GetRowIndices(headerName, ignoreCase).value(0, -1);
}

QList<int> Table::GetColumnIndices(const QString& headerName, bool ignoreCase) const
{
    return IndicesOf(ColumnHeaders(), headerName, ignoreCase);
}

QList<int> Table::GetRowIndices(const QString& headerName, bool ignoreCase) const
{
    return IndicesOf(RowHeaders(), headerName, ignoreCase);
}

QStringList Table::GetRowCellIterator(const Key& row, bool includeHeader) const
{
    // Cells beyond the column count are cut off before the header is taken out.
    return Without(_cells[RowOf(row)]->mid(0, ColumnCount()), includeHeader ? -1 : _settings.RowHeaderIndex());
}

QStringList Table::GetColumnCellIterator(const Key& column, bool includeHeader) const
{
    QStringList cells;
    // The column is looked up once, and throws if unknown. A line too short for it counts as an
    // empty cell.
    for (const int index = ColumnOf(column); const Line& line : _cells)
        cells += line->value(index);
    return Without(cells, includeHeader ? -1 : _settings.ColumnHeaderIndex());
}

QList<int> Table::GetFilledRowIterator(const Key& column, bool includeHeader) const
{
    // Fetched with its header, so that the results are row indices of the table.
    return Filled(GetColumnCellIterator(column, true), includeHeader ? -1 : _settings.ColumnHeaderIndex());
}

QList<int> Table::GetFilledColumnIterator(const Key& row, bool includeHeader) const
{
    return Filled(GetRowCellIterator(row, true), includeHeader ? -1 : _settings.RowHeaderIndex());
}

QStringList Table::GetTableIterator(bool includeHeaders) const
{
    QStringList cells;
    for (int row = 0; row < RowCount(); ++row) {
        // Without headers, both the header row and each row's own header cell are left out.
        if (includeHeaders || row != _settings.ColumnHeaderIndex())
            cells += GetRowCellIterator(row, includeHeaders);
    }
    return cells;
}

void Table::UpdateHeaders()
{
    // Must come first: the header index counts the rows that remain. If a text starts with a blank
    // line, header index 0 means the line after it, and padding before the removal would use the
    // wrong width.
    RemoveEmptyRows();
    NormalizeRows();
}

void Table::RemoveEmptyRows()
{
    const auto isEmpty = [](const QString& cell) { return cell.isEmpty() || cell == u'\n'; };
    // A line without cells counts as empty as well.
    _cells.removeIf([&isEmpty](const Line& line) { return std::ranges::all_of(std::as_const(*line), isEmpty); });
}

void Table::NormalizeRows()
{
    // Short rows grow to the header's width; longer ones keep their extra cells.
    for (const qsizetype width = ColumnCount(); const Line& line : std::as_const(_cells))
        line->resize(std::max(line->size(), width));
}

void Table::AppendRow(QStringList cells)
{
    // Cut or padded to the width of the first row. In an empty table the row keeps its own width.
    if (!_cells.isEmpty())
        cells.resize(_cells.first()->size());
    AddLine(std::move(cells));
    // A row whose cells are all empty disappears again here.
    UpdateHeaders();
}

void Table::AppendColumn(const QString& header)
{
    // Throws when there is no header row, before anything has changed.
    const int headerRow = RowOf(_settings.ColumnHeaderIndex());
    // Taken before the loop, because inserting into the header row widens the table.
    const int width = ColumnCount();
    // Each row needs at least `width` cells for the insert. A longer row has its extra cells moved
    // right: with two headers, a, b, c becomes a, b, an empty cell, c.
    NormalizeRows();
    for (int row = 0; row < RowCount(); ++row)
        _cells[row]->insert(width, row == headerRow ? header : QString());
}

void Table::AppendTable(const Table& table)
{
    // Adds the other table's header row too, as an ordinary row.
    _cells += table._cells;
    UpdateHeaders();
}

void Table::RemoveRowRange(int rowIndex, int count)
{
    // A start beyond the last row is no error, whatever the count. This lets DynamicTableData take
    // back an appended row that was dropped for being empty.
    if (rowIndex >= RowCount())
        return;
    // Compared by subtraction, since rowIndex + count could overflow.
    if (rowIndex < 0 || count < 0 || count > RowCount() - rowIndex)
        throw ArgumentOutOfRangeException(Format("The table has no {0} rows from row {1} on.", count, rowIndex));
    _cells.remove(rowIndex, count);
    UpdateHeaders();
}

void Table::Mirror()
{
    // Built apart, because the columns are still read from the old cells. The header indices stay
    // as they are, so when they are equal the row headers become the column headers.
    Table mirrored(_fileName, 0, 0, _settings);
    for (int column = 0; column < ColumnCount(); ++column)
        mirrored.AddLine(GetColumnCellIterator(column, true));
    _cells = mirrored._cells;
    UpdateHeaders();
}

void Table::Clear(bool clearHeaderColumns)
{
    // Copied before the lines are gone.
    const QStringList headers = ColumnHeaders();
    _cells.clear();
    if (!clearHeaderColumns)
        AppendRow(headers);
}

void Table::SortByColumn(const Key& column, bool ascending, bool leaveHeaderOnTop)
{
    // A fixed language, so that the order is the same on every device.
    const QCollator collator{QLocale(QLocale::English)};
    // Kept as the line itself, since sorting changes its index.
    const Line header = _cells.value(_settings.ColumnHeaderIndex());
    // Descending order swaps the arguments instead of negating the result, so equal cells still
    // compare as equal and keep their order.
    SortRows(column, [&](const QString& a, const QString& b) { return ascending ? collator(a, b) : collator(b, a); });
    if (leaveHeaderOnTop)
        _cells.move(_cells.indexOf(header), 0);
    UpdateHeaders();
}

void Table::SortRows(const Key& column, const std::function<bool(const QString&, const QString&)>& isBefore)
{
    // The column is resolved before sorting starts, as a name is looked up in the header row,
    // which moves along with the others.
    std::ranges::stable_sort(
        _cells, isBefore, [index = ColumnOf(column)](const Line& line) { return line->value(index); });
}

Table Table::FilterRows(
    const QString& newTableFileName, const std::function<bool(int row)>& predicate, bool checkHeaderRow) const
{
    // With `checkHeaderRow` the old header row is judged like any other row, and a row of "N/A"
    // cells takes its place on top.
    Table filtered(newTableFileName, ColumnCount(), checkHeaderRow ? 1 : 0, _settings);
    // The header row comes first in the result, wherever it stood here.
    filtered._settings.SetColumnHeaderIndex(0);
    if (!checkHeaderRow)
        filtered.AppendRow(ColumnHeaders());
    for (int row = 0; row < RowCount(); ++row) {
        // `predicate` gets row indices of this table, not of the result.
        if ((checkHeaderRow || row != _settings.ColumnHeaderIndex()) && predicate(row))
            filtered.AddLine(*_cells[row]);
    }
    return filtered;
}

}
