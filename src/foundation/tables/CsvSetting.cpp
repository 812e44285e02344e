/*
 * Checks the marks of a table's dialect before they are stored. Each setter throws from RefuseIf
 * before it assigns, so a refused mark leaves the setting as it was.
 */
#include "foundation/tables/CsvSetting.h"

#include "host/core/Exception.h"
#include "host/values/Format.h"

namespace Quorvane::Utilities {
namespace {

bool IsReserved(QChar mark)
{
    return QStringView(u"\n\r-.").contains(mark);
}

void RefuseIf(bool isIllegal, const char* role, const QString& mark)
{
    if (isIllegal)
        throw ArgumentException(Format("illegal {0}: {1}", role, mark));
}

}

void CsvSetting::SetColumnSeparator(QChar separator)
{
    RefuseIf(
        separator.isNull() || IsReserved(separator) || separator == _stringIdentifier, "column separator", separator);
    _columnSeparator = separator;
}

void CsvSetting::SetStringIdentifier(QChar identifier)
{
    RefuseIf(identifier.isNull() || IsReserved(identifier) || identifier == _columnSeparator, "string identifier",
        identifier);
    _stringIdentifier = identifier;
}

void CsvSetting::SetIdentChars(QChar separator, QChar identifier)
{
    RefuseIf(IsReserved(separator), "column separator", separator);
    RefuseIf(IsReserved(identifier), "string identifier", identifier);
    // Assigned after both checks, so a refused identifier leaves the separator unchanged too.
    _columnSeparator = separator;
    _stringIdentifier = identifier;
}

void CsvSetting::SetCommentIdentifier(const QString& identifier)
{
    const QString taken = QString("\n\r -") + _columnSeparator + _stringIdentifier;
    // An empty text is contained in any string, so the length test is what lets it through. It
    // turns comments off, since the reader compares it with cells that already hold a character.
    RefuseIf(identifier.size() == 1 && taken.contains(identifier), "comment identifier", identifier);
    _commentIdentifier = identifier;
}

}
