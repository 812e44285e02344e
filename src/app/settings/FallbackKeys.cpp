/*
 * Opens values that the device key does not, using key files from the ConfigFolder. `Decrypt`
 * picks the method by cipher, and each method reads its key file anew on every call.
 */
#include "app/settings/FallbackKeys.h"

#include "host/crypto/Aes.h"
#include "host/crypto/Rsa.h"
#include "host/files/DataFolder.h"
#include "host/files/Files.h"

namespace Quorvane::Veltaro::FallbackKeys {
namespace {

QByteArray ReadKey(const char* file)
{
    const QString path = ConfigFolder::Path() + u'/' + file;
    if (!Files::Exists(path))
        throw CryptographicException("The device key does not open the value, and no fallback key is configured.");
    return Files::Read(path);
}

QByteArray DecryptAes(const QByteArray& encrypted)
{
    // The first line is the key and the second the IV; a missing line counts as empty text.
    const QStringList lines = QString::fromLatin1(ReadKey(AesFile)).split(u'\n');
    return AesKey(FromBase64(lines.value(0)), FromBase64(lines.value(1))).Decrypt(encrypted);
}

QByteArray DecryptRsa(const QByteArray& encrypted)
{
    const RsaKey key(ReadKey(RsaFile));
    QByteArray clear;
    // Each block is decrypted by itself and filled up with zero bytes to the full clear size, so
    // the result can end in zeros. With a key of 2048 bits a block has 256 bytes, and 512 bytes
    // make two rounds.
    for (qsizetype at = 0; at < encrypted.size(); at += key.BlockSize())
        clear += key.DecryptBlock(encrypted.mid(at, key.BlockSize())).leftJustified(key.ClearBlockSize(), '\0');
    return clear;
}

QByteArray DecryptRsaWithAes(const QByteArray& encrypted)
{
    const RsaKey key(ReadKey(RsaFile));
    // The first RSA block holds the AES key followed directly by the IV; everything after that
    // block is the AES data.
    const QByteArray envelope = key.DecryptBlock(encrypted.left(key.BlockSize()));
    const AesKey inner(envelope.left(AesKey::KeySize), envelope.mid(AesKey::KeySize, AesKey::IvSize));
    return inner.Decrypt(encrypted.mid(key.BlockSize()));
}

}

QByteArray Decrypt(const QByteArray& encrypted, FallbackCipher cipher)
{
    if (cipher == FallbackCipher::Aes)
        return DecryptAes(encrypted);
    return cipher == FallbackCipher::Rsa ? DecryptRsa(encrypted) : DecryptRsaWithAes(encrypted);
}

}
