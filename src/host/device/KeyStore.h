#pragma once

#include "host/core/Enum.h"

#include <QByteArray>

namespace Quorvane {

/// The codes with which a key store reports a failure.
VELTARO_ENUM(EncryptionExceptions, Unknown = -1, Test, KeyStoreException, CertificateException,
    NoSuchAlgorithmException, IOException, NoSuchPaddingException, InvalidAlgorithmParameterException,
    NoSuchProviderException, UnrecoverableKeyException, InvalidKeyException, BadPaddingException,
    IllegalBlockSizeException, GenerelSecurityException)

/// Hears of a key store's failures, on the main thread and before the failed call returns.
class EncryptionFailedCallback {
public:
    virtual ~EncryptionFailedCallback() = default;
    virtual void OnEncryptionFail(int code, const QString& stacktrace) = 0;
    virtual void OnDecryptionFail(int code, const QString& stacktrace) = 0;
};

/// Encrypts small secrets under keys that never leave the device.
class KeyStore {
public:
    /// Both parts are ASCII, so they can be kept as text.
    struct Sealed {
        QByteArray encryption;
        QByteArray iv;
    };

    virtual ~KeyStore() = default;

    /// These give nothing on a failure, which `callback` hears of unless it is null.
    virtual std::optional<QByteArray> EncryptBytes(const QByteArray& clear, EncryptionFailedCallback* callback) = 0;
    virtual std::optional<QByteArray> DecryptBytes(const QByteArray& encrypted, EncryptionFailedCallback* callback) = 0;

    /// Texts, each under a key of its own. The caller keeps what a write returns. Failures are raised.
    virtual bool HasKey(const QString& key) = 0;
    virtual Sealed WriteToKeystore(const QString& key, const QString& value) = 0;
    virtual QString ReadFromKeystore(const QString& key, const Sealed& sealed) = 0;
};

}
