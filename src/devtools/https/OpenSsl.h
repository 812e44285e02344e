/*
 * Turns PEM text into OpenSSL objects that free themselves. Each raw pointer passes through Own,
 * which raises InvalidOperationException on null, so a handle returned from here holds an object.
 */
#pragma once

#include "host/core/Exception.h"

#include <openssl/pem.h>

#include <memory>

/// Owning handles for the OpenSSL objects that certificates are made of.
namespace Quorvane::Veltaro::Server::OpenSsl {

template <class T>
using Handle = std::unique_ptr<T, void (*)(T*)>;

inline void Check(bool succeeded)
{
    if (!succeeded)
        throw InvalidOperationException("A certificate or its key could not be made or read.");
}

template <class T>
Handle<T> Own(T* object, void (*release)(T*))
{
    Check(object);
    return {object, release};
}

// The BIO reads the bytes in place without copying them, so `text` must outlive the handle.
inline Handle<BIO> Reader(const QByteArray& text)
{
    return Own(BIO_new_mem_buf(text.constData(), static_cast<int>(text.size())), BIO_free_all);
}

inline Handle<X509> ReadCertificate(const QByteArray& pem)
{
    return Own(PEM_read_bio_X509(Reader(pem).get(), nullptr, nullptr, nullptr), X509_free);
}

inline Handle<EVP_PKEY> ReadKey(const QByteArray& pem)
{
    return Own(PEM_read_bio_PrivateKey(Reader(pem).get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
}

}
