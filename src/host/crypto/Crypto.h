#pragma once

#include "host/core/Exception.h"

#include <QByteArray>

namespace Quorvane {

VELTARO_EXCEPTION(CryptographicException, Exception);

/// From the system's cryptographically secure source.
QByteArray SecureRandomBytes(int count);

/// Skips white space, and raises FormatException for anything else that is not padded Base64.
QByteArray FromBase64(const QString& text);
QString ToBase64(const QByteArray& bytes);

}
