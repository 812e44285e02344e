#pragma once

#include "foundation/Namespace.h"

#include <QString>

namespace Quorvane::Utilities {

/// The dialect of a table's text. A mark that would make the text ambiguous raises ArgumentException.
class CsvSetting {
public:
    static constexpr QChar DEFAULT_COLUMN_SEPARATOR = u'\t';
    static constexpr QChar DEFAULT_STRING_IDENTIFIER = u'"';
    static constexpr auto DEFAULT_COMMENT_IDENTIFIER = "//";

    CsvSetting(bool ensureUniqueColumnHeaders, bool ensureUniqueRowHeaders)
        : _ensureUniqueColumnHeaders(ensureUniqueColumnHeaders)
        , _ensureUniqueRowHeaders(ensureUniqueRowHeaders)
    {
    }

    static CsvSetting UniqueHeaders() { return {true, true}; }
    static CsvSetting UniqueRowHeaders() { return {false, true}; }
    static CsvSetting UniqueColumnHeaders() { return {true, false}; }
    static CsvSetting RawTableSettings() { return {false, false}; }

    QChar ColumnSeparator() const { return _columnSeparator; }
    void SetColumnSeparator(QChar separator);
    /// The quote character.
    QChar StringIdentifier() const { return _stringIdentifier; }
    void SetStringIdentifier(QChar identifier);
    /// Sets both without comparing them, so that they can trade places.
    void SetIdentChars(QChar separator, QChar identifier);
    const QString& CommentIdentifier() const { return _commentIdentifier; }
    void SetCommentIdentifier(const QString& identifier);

    /// The row that holds the column headers.
    int ColumnHeaderIndex() const { return _columnHeaderIndex; }
    void SetColumnHeaderIndex(int row) { _columnHeaderIndex = row; }
    /// The column that holds the row headers.
    int RowHeaderIndex() const { return _rowHeaderIndex; }
    void SetRowHeaderIndex(int column) { _rowHeaderIndex = column; }

    /// These two are only carried along: a table keeps duplicate headers, and a lookup finds the first.
    bool EnsureUniqueColumnHeaders() const { return _ensureUniqueColumnHeaders; }
    void SetEnsureUniqueColumnHeaders(bool ensure) { _ensureUniqueColumnHeaders = ensure; }
    bool EnsureUniqueRowHeaders() const { return _ensureUniqueRowHeaders; }
    void SetEnsureUniqueRowHeaders(bool ensure) { _ensureUniqueRowHeaders = ensure; }

    /// When false, every cell is written in quotes.
    bool UseStringIdentifierOnlyIfSeparators() const { return _quotesOnlyIfNeeded; }
    void SetUseStringIdentifierOnlyIfSeparators(bool only) { _quotesOnlyIfNeeded = only; }
    /// Whether cells lose the white space at their ends when they are read.
    bool TrimCells() const { return _trimCells; }
    void SetTrimCells(bool trim) { _trimCells = trim; }

private:
    QChar _columnSeparator = DEFAULT_COLUMN_SEPARATOR;
    QChar _stringIdentifier = DEFAULT_STRING_IDENTIFIER;
    QString _commentIdentifier = DEFAULT_COMMENT_IDENTIFIER;
    int _columnHeaderIndex = 0;
    bool _ensureUniqueColumnHeaders;
    int _rowHeaderIndex = 0;
    bool _ensureUniqueRowHeaders;
    bool _quotesOnlyIfNeeded = true;
    bool _trimCells = false;
};

}
