#pragma once

#include "host/crypto/Crypto.h"

struct evp_pkey_st;

namespace Quorvane {

/// An RSA private key that decrypts blocks with PKCS#1 version 1.5 padding. Failures raise CryptographicException.
class RsaKey {
public:
    /// `pem` holds the key without a pass phrase.
    explicit RsaKey(const QByteArray& pem);

    /// The bytes of one encrypted block.
    int BlockSize() const;
    /// The most clear bytes that one block can hold.
    int ClearBlockSize() const;
    QByteArray DecryptBlock(const QByteArray& block) const;

private:
    std::shared_ptr<evp_pkey_st> _key;
};

}
