/*
 * Supplies random bytes and Base64 conversion, with failures raised as exceptions.
 */
#include "host/crypto/Crypto.h"

#include "host/crypto/OpenSsl.h"

#include <openssl/rand.h>

namespace Quorvane {

QByteArray SecureRandomBytes(int count)
{
    QByteArray bytes(count, '\0');
    OpenSsl::Check(RAND_bytes(OpenSsl::Out(bytes), count), "The system has no secure random numbers.");
    return bytes;
}

QByteArray FromBase64(const QString& text)
{
    // Line breaks and tabs become spaces, which are then removed.
    const QByteArray letters = text.toLatin1().simplified().replace(' ', "");
    const auto result = QByteArray::fromBase64Encoding(letters, QByteArray::AbortOnBase64DecodingErrors);
    // The length is tested as well, so "QUI" without its padding is refused and "QUI=" is taken.
    if (!result || letters.size() % 4 != 0)
        throw FormatException("The text is not valid Base64.");
    return *result;
}

QString ToBase64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

}
