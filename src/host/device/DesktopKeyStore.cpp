/*
 * Seals and opens secrets with AES-GCM under key files in the config folder. Byte secrets share
 * one main key, while each named text has a key file of its own. Sealing creates a key that is
 * missing, but opening only reads, since a new key could open nothing. The byte methods run
 * through Attempt, which turns exceptions into an empty result; the named ones let them through.
 */
#include "host/device/DesktopKeyStore.h"

#include "host/core/HostLog.h"
#include "host/crypto/Aes.h"
#include "host/files/DataFolder.h"
#include "host/files/Files.h"

#include <QCryptographicHash>

namespace Quorvane {
namespace {

QString MainKeyPath()
{
    return ConfigFolder::Path() + "/keystore.key";
}

QString NamedKeyPath(const QString& key)
{
    // Hashed, a name of any length and with any characters, even slashes, becomes 64 hex digits
    // that fit a file name.
    const QByteArray name = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
    return ConfigFolder::Path() + "/keystore-" + name + ".key";
}

/// A key file of the wrong length opens nothing any more, so it is replaced like a missing one.
QByteArray ObtainKey(const QString& path)
{
    QByteArray key = Files::Exists(path) ? Files::Read(path) : QByteArray();
    if (key.size() != AesKey::KeySize) {
        // The key is written before it is returned, so nothing is sealed under a key that was not
        // yet stored.
        key = SecureRandomBytes(AesKey::KeySize);
        Files::Write(path, key);
    }
    return key;
}

using Report = void (EncryptionFailedCallback::*)(int, const QString&);

std::optional<QByteArray> Attempt(const auto& operation, EncryptionFailedCallback* callback, Report report)
{
    try {
        return operation();
    } catch (const Exception& error) {
        const auto code = dynamic_cast<const IOException*>(&error) ? EncryptionExceptions::IOException
                                                                   : EncryptionExceptions::GenerelSecurityException;
        // Without a callback, the log is the only place that tells why the result is empty.
        if (callback)
            (callback->*report)(static_cast<int>(code), error.Message());
        else
            HostLog::Warning("The key store failed: " + error.Message());
        return std::nullopt;
    }
}

}

std::optional<QByteArray> DesktopKeyStore::EncryptBytes(const QByteArray& clear, EncryptionFailedCallback* callback)
{
    const auto seal = [&clear]() -> QByteArray {
        const QByteArray nonce = SecureRandomBytes(AesGcm::NonceSize);
        // The nonce goes in front of the sealed bytes, where DecryptBytes cuts it off again by its
        // fixed size.
        return nonce + AesGcm::Seal(ObtainKey(MainKeyPath()), nonce, clear);
    };
    return Attempt(seal, callback, &EncryptionFailedCallback::OnEncryptionFail);
}

std::optional<QByteArray> DesktopKeyStore::DecryptBytes(const QByteArray& encrypted, EncryptionFailedCallback* callback)
{
    const auto open = [&encrypted] {
        const QByteArray key = Files::Read(MainKeyPath());
        return AesGcm::Open(key, encrypted.left(AesGcm::NonceSize), encrypted.mid(AesGcm::NonceSize));
    };
    return Attempt(open, callback, &EncryptionFailedCallback::OnDecryptionFail);
}

bool DesktopKeyStore::HasKey(const QString& key)
{
    return Files::Exists(NamedKeyPath(key));
}

KeyStore::Sealed DesktopKeyStore::WriteToKeystore(const QString& key, const QString& value)
{
    const QByteArray nonce = SecureRandomBytes(AesGcm::NonceSize);
    return {AesGcm::Seal(ObtainKey(NamedKeyPath(key)), nonce, value.toUtf8()).toBase64(), nonce.toBase64()};
}

QString DesktopKeyStore::ReadFromKeystore(const QString& key, const Sealed& sealed)
{
    return QString::fromUtf8(
        AesGcm::Open(Files::Read(NamedKeyPath(key)), FromBase64(sealed.iv), FromBase64(sealed.encryption)));
}

}
