/*
 * Forwards reads and writes to the device's key store and remembers the result of the last write.
 * That result and the store itself are shared by all callers, so a SetKey must be followed by its
 * two getters before anyone writes again.
 */
#include "app/device/AndroidKeyStoreManager.h"

#include "host/device/DeviceServices.h"

namespace Quorvane::Veltaro::AndroidKeyStoreManager {
namespace {

std::shared_ptr<KeyStore> keyStore;
KeyStore::Sealed lastWrite;

KeyStore& Store()
{
    if (!keyStore)
        Initialize();
    return *keyStore;
}

}

void Initialize()
{
    // A further call takes the store from the current device services again.
    keyStore = DeviceServices::Current().keyStore;
}

bool HasKey(const QString& key)
{
    return Store().HasKey(key);
}

void SetKey(const QString& key, const QString& value)
{
    lastWrite = Store().WriteToKeystore(key, value);
}

QString GetValue(const QString& key, const QString& encryption, const QString& iv)
{
    return Store().ReadFromKeystore(key, {encryption.toUtf8(), iv.toUtf8()});
}

QByteArray GetEncryption()
{
    return lastWrite.encryption;
}

QByteArray GetInitializationVector()
{
    return lastWrite.iv;
}

QString GetString(const QString& key, const QString& defaultValue, const QString& encryption, const QString& iv)
{
    return HasKey(key) ? GetValue(key, encryption, iv) : defaultValue;
}

void SetString(const QString& key, const QString& value, QByteArray& encryption, QByteArray& iv)
{
    // The write comes first, because it fills what the next two lines read.
    SetKey(key, value);
    encryption = GetEncryption();
    iv = GetInitializationVector();
}

}
