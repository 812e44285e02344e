// The tables of settings and assets, in a dialect that the first byte chooses. A table that is read and written must
// read back as the same cells. Four things change it on purpose: the cells beyond the header row's width are not
// written (and a row that has nothing else disappears, which moves a header row below it; a cell that holds only a line
// break counts as nothing, as it does when a table is read), a cell with the comment mark can become a comment,
// typographic quotes become plain ones in a quoted cell, and a byte-order mark's letters are dropped at the start one
// by one.
#include "foundation/tables/Table.h"

#include "FuzzInput.h"
#include "foundation/tables/CsvText.h"

#include <QTextStream>

namespace Quorvane::Utilities {
namespace {

CsvSetting Dialect(Fuzz::Input& input)
{
    const uint8_t choice = input.Byte();
    CsvSetting dialect = CsvSetting::UniqueHeaders();
    constexpr char16_t separators[] = {u'\t', u',', u';', u'='};
    constexpr char16_t quotes[] = {u'"', u'\''};
    dialect.SetIdentChars(separators[choice & 3], quotes[choice >> 2 & 1]);
    dialect.SetTrimCells(choice >> 3 & 1);
    dialect.SetUseStringIdentifierOnlyIfSeparators(!(choice >> 4 & 1));
    if (choice >> 5 & 1)
        dialect.SetCommentIdentifier("#");
    dialect.SetColumnHeaderIndex(choice >> 6 & 1);
    dialect.SetRowHeaderIndex(choice >> 7 & 1);
    return dialect;
}

void Use(const Table& table)
{
    for (const QString& column : table.ColumnHeaders()) {
        for (const QString& row : table.RowHeaders()) {
            if (table.Contains(column, row))
                table.Cell(column, row);
        }
        table.GetFilledRowIterator(column);
    }
    Table::GetMaximum<int>(table.GetTableIterator());
    Table::GetMinimum<float>(table.GetTableIterator());
}

}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Quorvane::Utilities;
    Quorvane::Fuzz::Input input(data, size);
    const CsvSetting dialect = Dialect(input);
    const QString text = CsvText::Decode(input.Rest());

    const Table table(text, "fuzz", dialect);
    Use(table);
    QString written;
    QTextStream stream(&written);
    table.Save(stream, dialect);
    stream.flush();
    const Table again(written, "fuzz", dialect);
    const auto cells = [](const Table& table) {
        QList<QStringList> rows;
        for (const auto& line : table.GetLineIterator()) {
            const QStringList written = line->mid(0, table.ColumnCount());
            if (!std::ranges::all_of(written, [](const QString& cell) { return cell.isEmpty() || cell == u'\n'; }))
                rows += written;
        }
        return rows;
    };
    const bool mayChange =
        dialect.ColumnHeaderIndex() != 0 || std::ranges::any_of(table.GetTableIterator(true), [&](const QString& cell) {
            return cell.contains(dialect.CommentIdentifier()) || cell.contains(u'\u201C') || cell.contains(u'\u201D');
        });
    const bool startsWithMarkLetter = std::ranges::any_of(written.first(std::min(written.size(), qsizetype(3))),
        [](QChar letter) { return QStringView(u"\u00EF\u00BB\u00BF").contains(letter); });
    Quorvane::Fuzz::Require(
        mayChange || startsWithMarkLetter || cells(table) == cells(again), "a written table reads back as it was");
    return 0;
}
