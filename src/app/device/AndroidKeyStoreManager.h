#pragma once

#include <QByteArray>
#include <QString>

/// Texts under keys of the device's key store. The caller keeps the encryption and the IV that a write gives.
namespace Quorvane::Veltaro::AndroidKeyStoreManager {

/// Takes up the device's key store. The other functions do so at their first use.
void Initialize();

bool HasKey(const QString& key);
void SetKey(const QString& key, const QString& value);
QString GetValue(const QString& key, const QString& encryption, const QString& iv);
/// These two are of the last write.
QByteArray GetEncryption();
QByteArray GetInitializationVector();

QString GetString(const QString& key, const QString& defaultValue, const QString& encryption, const QString& iv);
void SetString(const QString& key, const QString& value, QByteArray& encryption, QByteArray& iv);

}
