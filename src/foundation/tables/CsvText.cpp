/*
 * Turns text into rows of cells and rows back into lines, by the marks of a CsvSetting. Reading
 * goes character by character: the quoting state decides what a character means, Append collects
 * the cell and spots comments, and EndCell and EndLine move finished cells into the rows. The last
 * row is the open one, so there must be one at all times. Writing quotes cells so that separators
 * and line feeds inside them do not split them.
 */
#include "foundation/tables/CsvText.h"

#include <QSet>
#include <QStringDecoder>

#include <optional>

namespace Quorvane::Utilities::CsvText {
namespace {

class Reader {
public:
    Reader(const CsvSetting& dialect, int firstRow)
        : _dialect(dialect)
        , _firstRow(firstRow)
    {
    }

    QList<QStringList> Read(QStringView text)
    {
        // A UTF-8 byte-order mark that was decoded byte by byte.
        constexpr QStringView strayMark = u"\u00EF\u00BB\u00BF";
        std::optional<QChar> previous;
        for (qsizetype at = 0; at < text.size(); ++at) {
            const QChar letter = text[at];
            // Skipped without becoming `previous`, so a quote right after the mark still counts as
            // the start of a cell.
            if (at < strayMark.size() && letter == strayMark[at])
                continue;
            if (_quoting == Quoting::None)
                ReadPlain(letter, previous);
            else
                at += ReadQuoted(letter, at + 1 < text.size() ? std::optional(text[at + 1]) : std::nullopt);
            previous = letter;
        }
        // Closes a last line that has no line feed, or whose quote was never closed.
        if (!text.endsWith(u'\n') || _quoting != Quoting::None)
            EndLine();
        return _rows;
    }

private:
    /// A quote that opens a cell wraps it; one further inside is kept, and only shields the separators after it.
    enum class Quoting { None, Cell, Inner };

    bool IsCellEdge(std::optional<QChar> neighbour) const
    {
        // No neighbour means the start or the end of the text.
        return !neighbour || neighbour == _dialect.ColumnSeparator() || neighbour == u'\n' || neighbour == u'\r';
    }

    void ReadPlain(QChar letter, std::optional<QChar> previous)
    {
        if (letter == _dialect.ColumnSeparator()) {
            EndCell();
        } else if (letter == u'\n') {
            EndLine();
        } else if (letter == _dialect.StringIdentifier()) {
            // With a comma as separator, a"b,c" stays one cell and keeps both its quotes, while
            // "b,c" becomes b,c.
            _quoting = IsCellEdge(previous) ? Quoting::Cell : Quoting::Inner;
            if (_quoting == Quoting::Inner)
                Append(letter);
        } else if (letter != u'\r') {
            Append(letter);
        }
    }

    /// Gives the number of further characters that it has used up.
    int ReadQuoted(QChar letter, std::optional<QChar> next)
    {
        if (letter != _dialect.StringIdentifier()) {
            if (letter != u'\r')
                Append(letter == u'\u201C' || letter == u'\u201D' ? QChar(u'"') : letter);
            return 0;
        }
        // Must come before the test for a closing quote: in "a""b" the middle pair gives one
        // quote, and the cell reads a"b.
        if (next == letter) {
            Append(letter);
            return 1;
        }
        // Inside a wrapped cell, a single quote with no cell edge after it is plain text, and the
        // cell stays open.
        const bool closesCell = _quoting == Quoting::Cell && IsCellEdge(next);
        if (!closesCell)
            Append(letter);
        if (closesCell || _quoting == Quoting::Inner)
            _quoting = Quoting::None;
        return 0;
    }

    void Append(QChar letter)
    {
        _cell += letter;
        // Equal just at the moment when the cell's first characters spell the identifier, so a
        // cell that merely begins with it counts as a comment.
        if (_cell != _dialect.CommentIdentifier())
            return;
        // In the header row the identifier drops its column from here on; in other rows it drops
        // the line, if it stands in the row header's cell. Kept cells are counted there, so
        // dropped columns do not shift that position.
        if (_firstRow + _rows.size() - 1 == _dialect.ColumnHeaderIndex())
            _commentColumns += _column;
        else if (_rows.last().size() == _dialect.RowHeaderIndex())
            _isCommentLine = true;
    }

    void EndCell()
    {
        // The column number also advances for a dropped cell, because _commentColumns holds
        // positions in the text.
        if (!_commentColumns.contains(_column++))
            _rows.last() += _dialect.TrimCells() ? _cell.trimmed() : _cell;
        _cell.clear();
    }

    void EndLine()
    {
        EndCell();
        if (std::exchange(_isCommentLine, false))
            _rows.removeLast();
        _rows.emplaceBack();
        _column = 0;
    }

    const CsvSetting& _dialect;
    int _firstRow;
    QList<QStringList> _rows{QStringList()};
    QString _cell;
    int _column = 0;
    QSet<int> _commentColumns;
    bool _isCommentLine = false;
    Quoting _quoting = Quoting::None;
};

QString WriteCell(QString cell, const CsvSetting& dialect)
{
    const QChar quote = dialect.StringIdentifier();
    const bool needsQuotes = !dialect.UseStringIdentifierOnlyIfSeparators() || cell.contains(u'\n')
        || cell.contains(u'\r') || cell.contains(dialect.ColumnSeparator()) || cell.contains(quote);
    // With the default quote, a"b is written as "a""b".
    return needsQuotes ? quote + cell.replace(quote, QString(2, quote)) + quote : cell;
}

}

QString Decode(const QByteArray& bytes)
{
    return QStringDecoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8)).decode(bytes);
}

QList<QStringList> Read(QStringView text, const CsvSetting& dialect, int firstRow)
{
    return Reader(dialect, firstRow).Read(text);
}

QString WriteLine(const QStringList& cells, int width, const CsvSetting& dialect)
{
    QStringList written;
    // Missing cells are written empty, and those beyond `width` are left out.
    for (int column = 0; column < width; ++column)
        written += WriteCell(cells.value(column), dialect);
    return written.join(dialect.ColumnSeparator()) + u'\n';
}

}
