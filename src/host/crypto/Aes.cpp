/*
 * Encrypts and decrypts byte arrays with AES through OpenSSL's EVP interface. Each operation makes
 * a fresh context with Begin, which checks the lengths, and feeds the whole input through Run. CBC
 * takes its cipher from the key's size, while GCM is fixed to 256 bits and carries a tag behind
 * the ciphertext.
 */
#include "host/crypto/Aes.h"

#include "host/crypto/OpenSsl.h"

#include <openssl/evp.h>

namespace Quorvane {
namespace {

using namespace OpenSsl;

constexpr int TagSize = 16;

// The numbers are those that EVP_CipherInit_ex expects.
enum Direction { Decrypting = 0, Encrypting = 1 };

auto Begin(const EVP_CIPHER* cipher, const QByteArray& key, const QByteArray& iv, Direction direction)
{
    // OpenSSL gets bare pointers and would read past the end of a shorter array.
    Check(key.size() == EVP_CIPHER_get_key_length(cipher) && iv.size() == EVP_CIPHER_get_iv_length(cipher),
        "The key or the IV has the wrong length.");
    auto context = Own(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    Check(EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), direction), "AES is not available.");
    return context;
}

QByteArray Run(EVP_CIPHER_CTX* context, const QByteArray& input)
{
    // Padding can make the output longer than the input: 16 bytes in CBC mode become 32, 16 from
    // the update and 16 from the final call.
    QByteArray output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int rest = 0;
    // The final call checks the padding in CBC mode and the tag in GCM mode when decrypting, so no
    // output may be returned before it succeeds.
    Check(EVP_CipherUpdate(context, Out(output), &body, In(input), static_cast<int>(input.size()))
            && EVP_CipherFinal_ex(context, Out(output) + body, &rest),
        "The data are damaged, or belong to another key.");
    return output.first(body + rest);
}

const EVP_CIPHER* CbcFor(const QByteArray& key)
{
    switch (key.size()) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

}

AesKey::AesKey(QByteArray key, QByteArray iv)
    : _key(std::move(key))
    , _iv(std::move(iv))
{
    // Tests the members, because the parameters have been moved from.
    if (!CbcFor(_key) || _iv.size() != IvSize)
        throw FormatException("An AES key has 16, 24 or 32 bytes, and its IV 16.");
}

AesKey AesKey::Generate()
{
    return {SecureRandomBytes(KeySize), SecureRandomBytes(IvSize)};
}

QByteArray AesKey::Encrypt(const QByteArray& clear) const
{
    // The temporary context lives until the end of the full expression, and so outlasts Run.
    return Run(Begin(CbcFor(_key), _key, _iv, Encrypting).get(), clear);
}

QByteArray AesKey::Decrypt(const QByteArray& encrypted) const
{
    return Run(Begin(CbcFor(_key), _key, _iv, Decrypting).get(), encrypted);
}

QByteArray AesGcm::Seal(const QByteArray& key, const QByteArray& nonce, const QByteArray& clear)
{
    const auto context = Begin(EVP_aes_256_gcm(), key, nonce, Encrypting);
    const QByteArray encrypted = Run(context.get(), clear);
    QByteArray tag(TagSize, '\0');
    // The tag exists only after the final call, so Run comes first.
    Check(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()), "The cipher gave no tag.");
    // Open relies on this order. 5 clear bytes give 21 sealed ones.
    return encrypted + tag;
}

QByteArray AesGcm::Open(const QByteArray& key, const QByteArray& nonce, const QByteArray& sealed)
{
    // Guards last and chopped below, which need at least that many bytes. Exactly 16 is valid: a
    // tag over empty data.
    Check(sealed.size() >= TagSize, "The data are cut short.");
    const auto context = Begin(EVP_aes_256_gcm(), key, nonce, Decrypting);
    QByteArray tag = sealed.last(TagSize);
    // Set before Run, whose final call compares it with the tag computed from the data.
    Check(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()), "The cipher took no tag.");
    return Run(context.get(), sealed.chopped(TagSize));
}

}
