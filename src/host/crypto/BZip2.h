#pragma once

#include <QByteArray>

/// Standard bzip2 streams.
namespace Quorvane::BZip2 {

QByteArray Compress(QByteArray bytes);
/// Ignores what follows the stream. Raises FormatException when it is damaged or cut short.
QByteArray Decompress(QByteArray stream);

}
