#pragma once

#include "host/crypto/Crypto.h"

namespace Quorvane {

/// An AES key with the IV that it is used with, in CBC mode with PKCS#7 padding.
class AesKey {
public:
    static constexpr int KeySize = 32;
    static constexpr int IvSize = 16;

    /// Raises FormatException unless the key has 16, 24 or 32 bytes and the IV 16.
    AesKey(QByteArray key, QByteArray iv);
    static AesKey Generate();

    const QByteArray& Key() const { return _key; }
    const QByteArray& Iv() const { return _iv; }

    QByteArray Encrypt(const QByteArray& clear) const;
    /// Raises CryptographicException for a wrong length or padding. Another key's data may pass, as nonsense.
    QByteArray Decrypt(const QByteArray& encrypted) const;

private:
    QByteArray _key;
    QByteArray _iv;
};

/// AES-256-GCM, which tells when data were changed. A nonce must never be used twice with one key.
namespace AesGcm {

constexpr int NonceSize = 12;

/// The ciphertext, followed by its tag.
QByteArray Seal(const QByteArray& key, const QByteArray& nonce, const QByteArray& clear);
/// Raises CryptographicException unless `sealed` is what Seal made with that key and nonce.
QByteArray Open(const QByteArray& key, const QByteArray& nonce, const QByteArray& sealed);

}

}
