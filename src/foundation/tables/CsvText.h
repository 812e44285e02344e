#pragma once

#include "foundation/tables/CsvSetting.h"

#include <QStringList>

/// Rows of cells to and from text.
namespace Quorvane::Utilities::CsvText {

/// UTF-8, unless a byte-order mark names another encoding.
QString Decode(const QByteArray& bytes);

/// Never fails: any text gives some rows, the last of them without cells. Comment lines and columns are left out.
/// `firstRow` is the index that the first row will have in its table.
QList<QStringList> Read(QStringView text, const CsvSetting& dialect, int firstRow = 0);

/// Exactly `width` cells, and a line feed.
QString WriteLine(const QStringList& cells, int width, const CsvSetting& dialect);

}
