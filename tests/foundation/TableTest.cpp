/*
 * Covers the text table: parsing and writing in a chosen dialect, finding cells, walking, sorting
 * and reshaping. Most tests parse a short text with '=' between cells, act on the table and
 * compare rows or headers. Row 0 and column 0 hold the headers, so data starts at index 1.
 */
#include "foundation/tables/Table.h"

#include "host/core/Exception.h"
#include "support/HostTest.h"

#include <QBuffer>
#include <QStringEncoder>
#include <QTextStream>

namespace Quorvane {
namespace {

using testing::ElementsAre;
using Rows = QList<QStringList>;

Table Read(const QString& text)
{
    CsvSetting dialect = CsvSetting::UniqueHeaders();
    dialect.SetColumnSeparator(u'=');
    return {text, "name", dialect};
}

Rows RowsOf(const Table& table)
{
    Rows rows;
    for (const Table::Line& line : table.GetLineIterator())
        rows.append(*line);
    return rows;
}

Table People()
{
    // Bob has an empty town, cy an age that is no number, and the names mix upper and lower case.
    // Later expectations on filled cells, number parsing and sorting rest on this.
    return Read("name=age=town\nbob=10=\nAnn=9=Ulm\ncy=?=Kiel\nDee=70=Bonn");
}

TEST(TableTest, ReadsQuotesCommentsAndRaggedLines)
{
    // Blank lines and lines of mere separators vanish, short rows are padded to the header's width
    // and longer ones kept. A quote inside a cell shields separators but stays in the text. In a
    // quoted cell a doubled quote becomes one, and typographic quotes become plain. A header cell
    // starting with "//" removes its column, so "3" goes, while "//4" in a data row stays. An
    // unclosed quote runs to the end of the text.
    const std::pair<QString, Rows> cases[] = {
        {"a=b\r\n\r\n=\r\nc\r\nd=e=f", {{"a", "b"}, {"c", ""}, {"d", "e", "f"}}},
        {R"(a"b=c"d=e)", {{R"(a"b=c"d)", "e"}}},
        {"\"a=\r\n\"\"b\"c\"=\"\u201Cd\u201D\"=\"\"", {{"a=\n\"b\"c", "\"d\"", ""}}},
        {"a=//note=b\n//c=1=2\nd=3=//4", {{"a", "b"}, {"d", "//4"}}},
        {"a=\"b\nc=d\n", {{"a", "b\nc=d\n"}}},
        {"\u00EF\u00BB\u00BF\"a\"=b", {{"a", "b"}}},
        {"\n=\n", {}},
    };
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(RowsOf(Read(text)), rows) << text.toStdString();
}

TEST(TableTest, AByteOrderMarkChoosesTheEncoding)
{
    for (const auto encoding : {QStringConverter::Utf8, QStringConverter::Utf16BE, QStringConverter::Utf32LE}) {
        QByteArray bytes = QStringEncoder(encoding, QStringConverter::Flag::WriteBom).encode(QString("ä\tß"));
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        EXPECT_THAT(Table(stream, "name").ColumnHeaders(), ElementsAre("ä", "ß"));
    }
}

TEST(TableTest, WritesQuotesWhereNeededAndNoCellBeyondTheHeaders)
{
    // Cells beyond the two headers, "extra" and "dropped", are not written, and the short row "c"
    // is filled up to the width.
    Table table = Read("k=v\na=1=extra");
    table.AppendRow({"b=", "say \"hi\"\n", "dropped"});
    table.AppendRow({"c"});
    EXPECT_EQ(table.ToString(), "Table 'name':\nk=v\na=1\n\"b=\"=\"say \"\"hi\"\"\n\"\nc=\n");

    CsvSetting quoted = CsvSetting::RawTableSettings();
    quoted.SetIdentChars(u';', u'\'');
    // With this off every cell is quoted, even an empty one, and the quote character inside a cell
    // is doubled.
    quoted.SetUseStringIdentifierOnlyIfSeparators(false);
    QString text;
    QTextStream writer(&text);
    Read("it's=").Save(writer, quoted);
    EXPECT_EQ(text, "'it''s';''\n");
}

TEST(TableTest, AmbiguousMarksAreRefused)
{
    CsvSetting dialect = CsvSetting::UniqueHeaders();
    const auto refused = [](const char* text) {
        return testing::ThrowsMessage<ArgumentException>(testing::StrEq(text));
    };
    EXPECT_THAT([&] { dialect.SetColumnSeparator(u'"'); }, refused("illegal column separator: \""));
    EXPECT_THAT([&] { dialect.SetStringIdentifier(u'\t'); }, refused("illegal string identifier: \t"));
    EXPECT_THAT([&] { dialect.SetIdentChars(u';', u'.'); }, refused("illegal string identifier: ."));
    EXPECT_THAT([&] { dialect.SetCommentIdentifier("-"); }, refused("illegal comment identifier: -"));
    // The refused SetIdentChars above had a valid separator, ';', as its first argument. It must
    // not have been applied, so a refusal changes nothing.
    EXPECT_EQ(dialect.ColumnSeparator(), u'\t');
    EXPECT_NO_THROW(dialect.SetCommentIdentifier("--"));
}

TEST(TableTest, CellsAreFoundByIndexOrHeader)
{
    Table table = People();
    // Column 0 holds the row headers, so this renames the row "cy" to "ann". Now "Ann" in row 2
    // and "ann" in row 3 differ by case alone: the plain lookup picks the exact one, the one that
    // ignores case finds both.
    table.Set(0, "cy", "ann");
    EXPECT_EQ(table.Cell("town", "ann"), "Kiel");
    EXPECT_THAT(table.GetRowIndices("ANN", true), ElementsAre(2, 3));
    EXPECT_EQ(table.GetColumnIndex("AGE"), -1);
    EXPECT_EQ(table.Get<int>("age", 1), 10);

    int age = 1;
    EXPECT_FALSE(table.TryGet("age", "nobody", age));
    // A failed TryGet overwrites the variable with zero and does not keep the caller's 1.
    EXPECT_EQ(age, 0);
    EXPECT_THROW(table.Cell("height", 1), ArgumentOutOfRangeException);
    EXPECT_THROW(table.Cell(3, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(table.Set(0, 5, "x"), ArgumentOutOfRangeException);
}

TEST(TableTest, WalksLeaveTheHeadersOutUnlessAsked)
{
    const Table table = People();
    const QStringList ages = table.GetColumnCellIterator("age");
    EXPECT_THAT(ages, ElementsAre("10", "9", "?", "70"));
    // The "?" is skipped by maximum and minimum, whereas CheckCells fails on it.
    EXPECT_EQ(Table::GetMaximum<int>(ages), 70);
    EXPECT_EQ(Table::GetMinimum<int>(ages), 9);
    EXPECT_FALSE(Table::CheckCells<int>(ages));
    EXPECT_TRUE(Table::CheckCells<int>(ages.first(2)));
    EXPECT_THAT(table.GetFilledRowIterator("town"), ElementsAre(2, 3, 4));
    EXPECT_THAT(table.GetFilledColumnIterator("bob", true), ElementsAre(0, 1));
    // The double space is Bob's empty town: empty cells are part of the walk, header cells are
    // not.
    EXPECT_EQ(table.GetTableIterator().join(u' '), "10  9 Ulm ? Kiel 70 Bonn");
}

TEST(TableTest, SortsByTextOrByValue)
{
    Table table = People();
    table.SortByColumn("name", true, true);
    EXPECT_THAT(table.RowHeaders(), ElementsAre("name", "Ann", "bob", "cy", "Dee"));
    // Compared as numbers in descending order, 70, 10, 9, with the unreadable "?" first. The sort
    // by text below gives 9, 70, 10 and puts "?" last. The header row stays on top in each case.
    table.SortByColumn<int>("age", false);
    EXPECT_THAT(table.RowHeaders(), ElementsAre("name", "cy", "Dee", "bob", "Ann"));
    table.SortByColumn(1, false, false);
    EXPECT_THAT(table.RowHeaders(), ElementsAre("name", "Ann", "Dee", "bob", "cy"));
}

TEST(TableTest, ChangesOfStructureKeepTheHeadersRight)
{
    Table table = People();
    const auto isEven = [](int row) { return row % 2 == 0; };
    EXPECT_THAT(table.FilterRows("even", isEven, false).RowHeaders(), ElementsAre("name", "Ann", "Dee"));
    // The predicate gets row indices that count the header as 0. Asking for a new header row turns
    // the old one into an ordinary row below it.
    EXPECT_THAT(table.FilterRows("even", isEven, true).RowHeaders(), ElementsAre("N/A", "name", "Ann", "Dee"));

    // Start 3 and count 3 reach past the last row, index 4. The refusal removes nothing, so the
    // next call still finds rows 2 to 4.
    EXPECT_THROW(table.RemoveRowRange(3, 3), ArgumentOutOfRangeException);
    table.RemoveRowRange(2, 3);
    table.AppendTable(Read("eve=5"));
    table.Mirror();
    // The appended row had no town, so mirroring must fill the gap with an empty cell.
    EXPECT_EQ(RowsOf(table), Rows({{"name", "bob", "eve"}, {"age", "10", "5"}, {"town", "", ""}}));

    table.Clear(false);
    EXPECT_EQ(RowsOf(table), Rows({{"name", "bob", "eve"}}));
    table.Clear(true);
    EXPECT_FALSE(table.ContainsRow(0) || table.ContainsColumn(0));
}

}
}
