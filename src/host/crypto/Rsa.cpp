/*
 * Loads an RSA private key from PEM text, then decrypts single blocks with it. Own and Check turn
 * a failing library call into an exception.
 */
#include "host/crypto/Rsa.h"

#include "host/crypto/OpenSsl.h"

#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace Quorvane {

using namespace OpenSsl;

RsaKey::RsaKey(const QByteArray& pem)
{
    // The BIO reads the bytes of `pem` in place, and is gone before the constructor returns.
    const auto source = Own(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())), &BIO_free);
    // Without a pass phrase of its own, the library would ask for one on the terminal.
    char noPassPhrase[] = "";
    _key = Own(PEM_read_bio_PrivateKey(source.get(), nullptr, nullptr, noPassPhrase), &EVP_PKEY_free,
        "The text is no private key.");
    Check(EVP_PKEY_is_a(_key.get(), "RSA"), "The key is no RSA key.");
}

int RsaKey::BlockSize() const
{
    return EVP_PKEY_get_size(_key.get());
}

int RsaKey::ClearBlockSize() const
{
    // The padding takes at least 11 bytes: a 2048-bit key has blocks of 256 bytes, which hold up
    // to 245.
    return BlockSize() - RSA_PKCS1_PADDING_SIZE;
}

QByteArray RsaKey::DecryptBlock(const QByteArray& block) const
{
    const auto context = Own(EVP_PKEY_CTX_new(_key.get(), nullptr), &EVP_PKEY_CTX_free);
    QByteArray clear(BlockSize(), '\0');
    // Goes in as the room in the buffer and comes out as the clear length.
    size_t size = clear.size();
    Check(block.size() == BlockSize() && EVP_PKEY_decrypt_init(context.get()) > 0
            && EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0
            && EVP_PKEY_decrypt(context.get(), Out(clear), &size, In(block), block.size()) > 0,
        "The block is damaged, or belongs to another key.");
    return clear.first(static_cast<qsizetype>(size));
}

}
