#pragma once

#include "app/settings/SettingProperty.h"
#include "app/settings/SettingsCryptBase.h"
#include "host/crypto/Aes.h"

namespace Quorvane::Veltaro {

/// The size class in which stimulus images are asked for.
VELTARO_ENUM(ImageSize, Original, Medium, Small)

/// "device.txt": what belongs to no user. It also holds the device key, under which all stores encrypt.
class DeviceSettings : public SettingsCryptBase {
public:
    DeviceSettings();

    VELTARO_SETTING(FirebaseToken, QString, "firebase-token", "", FallbackCipher::Rsa)
    VELTARO_SETTING(CurrentLocalizationVersion, qint64, "current-localization-version", 0)
    VELTARO_SETTING(ImageSize, Veltaro::ImageSize, "image-size", DetectImageSize())

    static Veltaro::ImageSize DetectImageSize();

    /// Loads the device key, or makes one when forced or when a key file is missing. False when they are damaged, or
    /// when a new key cannot be stored: nothing may be encrypted under a key that the next start would not find.
    bool InitializeDeviceSettings(bool forceCreateKey);
    /// Raises InvalidOperationException while there is none.
    const AesKey& KeyAes() const;

    /// The texts of the two key files; empty for a missing one. The setters tell whether the file was written.
    static QString KeyBase64Aes();
    static bool SetKeyBase64Aes(const QString& text);
    static QString IvBase64Aes();
    static bool SetIvBase64Aes(const QString& text);

private:
    std::optional<AesKey> _keyAes;
};

}
