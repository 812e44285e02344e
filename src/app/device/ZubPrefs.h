#pragma once

#include "app/device/AndroidEncryptionErrorProxy.h"

#include <memory>

/// One file a key, "<key>.ZubPrefs" in the data folder, encrypted by the device's key store. A key with a path
/// separator raises ArgumentException, and a file that cannot be decrypted FormatException.
namespace Quorvane::Veltaro::ZubPrefs {

/// Hears of the key store's failures. Null until the start-up sets it.
inline std::shared_ptr<AndroidEncryptionErrorProxy> androidEncryptionErrorProxy;

bool HasKey(const QString& key);
void DeleteKey(const QString& key);
/// Also in subfolders.
void DeleteAll();
/// Every write is on disk already.
inline void Save() { }

/// The setters tell whether the file was written. When the key store fails, the file stays as it was.
bool SetCryptedBytes(const QString& key, const QByteArray& bytes);
QByteArray GetDecryptedBytes(const QString& key);

/// Writes nothing when the key or the value is empty.
bool SetString(const QString& key, const QString& value);
QString GetString(const QString& key, const QString& defaultValue = {});
bool SetInt(const QString& key, int value);
int GetInt(const QString& key, int defaultValue = 0);
bool SetFloat(const QString& key, float value);
float GetFloat(const QString& key, float defaultValue = 0);

}
