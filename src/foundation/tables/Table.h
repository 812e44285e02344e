#pragma once

#include "foundation/parsing/Parser.h"
#include "foundation/tables/CsvSetting.h"

#include <QStringList>

#include <algorithm>
#include <memory>
#include <variant>

class QIODevice;
class QTextStream;

namespace Quorvane::Utilities {

/// Rows of text cells, with the column headers in one row and the row headers in one column. A table without
/// rows has no columns. A row or column that is not there raises ArgumentOutOfRangeException, except in the
/// functions that ask or try.
class Table {
public:
    /// A row or a column: its index, or the text of its header.
    using Key = std::variant<int, QString>;
    using Line = std::shared_ptr<QStringList>;

    explicit Table(const QString& file, CsvSetting settings = CsvSetting::UniqueHeaders());
    Table(QIODevice& stream, QString fileName, CsvSetting settings = CsvSetting::UniqueHeaders());
    Table(const QString& input, QString fileName, CsvSetting settings = CsvSetting::UniqueHeaders());
    /// Filled with "N/A".
    Table(QString fileName, int columns, int rows, CsvSetting settings = CsvSetting::UniqueHeaders());
    Table(Table&&) = default;
    Table& operator=(Table&&) = default;

    const CsvSetting& Settings() const { return _settings; }
    void SetSettings(CsvSetting settings) { _settings = std::move(settings); }
    const QString& FileName() const { return _fileName; }
    void SetFileName(QString fileName) { _fileName = std::move(fileName); }

    /// These append the rows that they read.
    void LoadFile(const QString& fileName, const CsvSetting& settings);
    void LoadFromStream(QIODevice& stream, const CsvSetting& settings);
    void LoadFromString(const QString& input, const CsvSetting& settings);

    /// A file is replaced atomically, in UTF-8 without byte-order mark.
    void Save() const { Save(_fileName); }
    void Save(const QString& fileName) const { Save(fileName, _settings); }
    void Save(const QString& fileName, const CsvSetting& setting) const;
    void Save(QTextStream& writer, const CsvSetting& setting) const;
    QString ToString() const;

    /// With the header row.
    int RowCount() const { return static_cast<int>(_cells.size()); }
    int ColumnCount() const { return static_cast<int>(ColumnHeaders().size()); }
    QStringList RowHeaders() const;
    QStringList ColumnHeaders() const;
    QStringList GetRowHeaders(bool includeFirst) const { return RowHeaders().mid(includeFirst ? 0 : 1); }
    QStringList GetColumnHeaders(bool includeFirst) const { return ColumnHeaders().mid(includeFirst ? 0 : 1); }

    bool Contains(const Key& column, const Key& row) const { return ContainsColumn(column) && ContainsRow(row); }
    bool ContainsColumn(const Key& column) const { return FindColumn(column) >= 0; }
    bool ContainsRow(const Key& row) const { return FindRow(row) >= 0; }
    /// The first match, or -1.
    int GetColumnIndex(const QString& headerName, bool ignoreCase = false) const;
    int GetRowIndex(const QString& headerName, bool ignoreCase = false) const;
    QList<int> GetColumnIndices(const QString& headerName, bool ignoreCase = false) const;
    QList<int> GetRowIndices(const QString& headerName, bool ignoreCase = false) const;

    QString Cell(const Key& column, const Key& row) const { return CellAt(column, row); }
    void Set(const Key& column, const Key& row, const QString& value) { CellAt(column, row) = value; }

    template <class T>
    T Get(const Key& column, const Key& row,
        const std::function<T(const QString&)>& parseMethod = &Parser::Parse<T>) const
    {
        return parseMethod(Cell(column, row));
    }
    std::any Get(const ValueType& type, int column, int row) const { return Parser::Parse(type, Cell(column, row)); }

    /// The parser registry's, which the checks below use unless they are given another.
    template <class T>
    static bool ByRegistry(const QString& text, T& result)
    {
        return Parser::TryParse(text, result);
    }

    template <class T>
    bool TryGet(const Key& column, const Key& row, T& result,
        const std::type_identity_t<TryParse<T>>& tryParseMethod = &ByRegistry<T>) const
    {
        result = T{};
        return Contains(column, row) && tryParseMethod(Cell(column, row), result);
    }

    template <class T>
    static bool CheckCells(const QStringList& cells, const TryParse<T>& checkMethod = &ByRegistry<T>)
    {
        T value{};
        return std::ranges::all_of(cells, [&](const QString& cell) { return checkMethod(cell, value); });
    }

    /// Of the cells that parse; the zero value when none does.
    template <class T>
    static T GetMaximum(const QStringList& cells)
    {
        return Best<T>(cells, std::greater());
    }
    template <class T>
    static T GetMinimum(const QStringList& cells)
    {
        return Best<T>(cells, std::less());
    }

    QStringList GetRowCellIterator(const Key& row, bool includeHeader = false) const;
    QStringList GetColumnCellIterator(const Key& column, bool includeHeader = false) const;
    /// The rows whose cell in that column is not empty, and the other way round.
    QList<int> GetFilledRowIterator(const Key& column, bool includeHeader = false) const;
    QList<int> GetFilledColumnIterator(const Key& row, bool includeHeader = false) const;
    /// The rows themselves: a change to one is a change to the table.
    const QList<Line>& GetLineIterator() const { return _cells; }
    QStringList GetTableIterator(bool includeHeaders = false) const;

    /// Removes the empty rows and fills up the short ones. Every change of structure ends with it.
    void UpdateHeaders();
    /// Duplicate headers stay, whatever the flags say.
    void UpdateHeaders(bool, bool) { UpdateHeaders(); }
    void RemoveEmptyRows();
    void NormalizeRows();

    /// Cut or filled to the length of the first row.
    void AppendRow(QStringList cells);
    void AppendColumn(const QString& header);
    /// From then on the two tables share those rows.
    void AppendTable(const Table& table);
    void RemoveRow(int rowIndex) { RemoveRowRange(RowOf(rowIndex), 1); }
    /// Does nothing when it starts beyond the last row.
    void RemoveRowRange(int rowIndex, int count);
    /// Rows become columns.
    void Mirror();
    void Clear(bool clearHeaderColumns);

    /// In dictionary order.
    void SortByColumn(const Key& column, bool ascending, bool leaveHeaderOnTop);
    /// By value. Rows whose cell does not parse stay on top, in their order.
    template <class T>
    void SortByColumn(const Key& column, bool ascending)
    {
        SortRows(column, [ascending](const QString& first, const QString& second) {
            const auto a = Parser::TryParse<T>(first);
            const auto b = Parser::TryParse<T>(second);
            return a && b && !ascending ? b < a : a < b;
        });
        UpdateHeaders();
    }

    /// A table of the rows that `predicate` accepts. Its header row is this one's, or with `checkHeaderRow` one of
    /// "N/A" cells, and this one's is then judged like any other row.
    Table FilterRows(
        const QString& newTableFileName, const std::function<bool(int row)>& predicate, bool checkHeaderRow) const;

private:
    template <class T>
    static T Best(const QStringList& cells, auto isBetter)
    {
        std::optional<T> best;
        for (const QString& cell : cells) {
            if (const auto value = Parser::TryParse<T>(cell); value && (!best || isBetter(*value, *best)))
                best = value;
        }
        return best.value_or(T{});
    }

    int FindColumn(const Key& column) const;
    int FindRow(const Key& row) const;
    int ColumnOf(const Key& column) const;
    int RowOf(const Key& row) const;
    QString& CellAt(const Key& column, const Key& row) const;
    void AddLine(QStringList cells) { _cells += std::make_shared<QStringList>(std::move(cells)); }
    void SortRows(const Key& column, const std::function<bool(const QString&, const QString&)>& isBefore);
    QString Text(const CsvSetting& setting) const;

    CsvSetting _settings;
    QList<Line> _cells;
    QString _fileName;
};

}
