#pragma once

#include "host/crypto/Crypto.h"

#include <openssl/err.h>

#include <memory>

/// For the sources of this folder only.
namespace Quorvane::OpenSsl {

inline void Check(int status, const char* failure)
{
    if (status > 0)
        return;
    // An error left in this thread's queue would be blamed on its next TLS call.
    ERR_clear_error();
    throw CryptographicException(failure);
}

template <class T, class Free>
std::unique_ptr<T, Free> Own(T* object, Free free, const char* failure = "The cipher could not be set up.")
{
    Check(object != nullptr, failure);
    return {object, free};
}

inline const unsigned char* In(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

inline unsigned char* Out(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}
