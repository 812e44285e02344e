#pragma once

#include "host/device/KeyStore.h"

namespace Quorvane {

/// An authenticated cipher under random keys, kept in owner-only files in the ConfigFolder.
class DesktopKeyStore : public KeyStore {
public:
    std::optional<QByteArray> EncryptBytes(const QByteArray& clear, EncryptionFailedCallback* callback) override;
    std::optional<QByteArray> DecryptBytes(const QByteArray& encrypted, EncryptionFailedCallback* callback) override;

    bool HasKey(const QString& key) override;
    Sealed WriteToKeystore(const QString& key, const QString& value) override;
    QString ReadFromKeystore(const QString& key, const Sealed& sealed) override;
};

}
