/*
 * Picks an image size for the screen and manages the device key. The key and its IV lie in
 * `ZubPrefs`, outside the encrypted store, because they must be readable before anything encrypted
 * under them. `InitializeDeviceSettings` has to succeed before `KeyAes` can be used.
 */
#include "app/settings/DeviceSettings.h"

#include "app/device/ZubPrefs.h"
#include "host/app/Screen.h"
#include "host/core/HostLog.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto KeyFile = "aes-key-base64";
constexpr auto IvFile = "aes-iv-base64";

}

DeviceSettings::DeviceSettings()
    : SettingsCryptBase("device", FileLocation::UserFolder)
{
}

// Judges by the screen's width alone. 2100 pixels at 300 dpi are 7 inches, hence Original; 1080 at
// 400 dpi are 2.7 inches, hence Medium; 500 at 200 dpi are 2.5 inches but under 600 pixels, hence
// Small.
ImageSize DeviceSettings::DetectImageSize()
{
    using enum Veltaro::ImageSize;
    const float pixels = Screen::Size().x;
    const float inches = pixels / Screen::Dpi();
    if (inches > 6)
        return Original;
    return inches <= 2 || pixels < 600 ? Small : Medium;
}

bool DeviceSettings::InitializeDeviceSettings(bool forceCreateKey)
{
    QString keyText;
    QString ivText;
    try {
        // When forced, both texts stay empty, which leads into the branch that makes a new key.
        if (!forceCreateKey) {
            keyText = KeyBase64Aes();
            ivText = IvBase64Aes();
        }
    } catch (const FormatException& error) {
        HostLog::Error("Exception when loading aes key and IV: " + error.Message());
        return false;
    }

    if (keyText.isEmpty() || ivText.isEmpty()) {
        const AesKey key = AesKey::Generate();
        // A half-stored key is harmless: a start that misses either file makes a new one.
        if (!SetKeyBase64Aes(ToBase64(key.Key())) || !SetIvBase64Aes(ToBase64(key.Iv()))) {
            HostLog::Error("The key store did not store the new AES key and IV.");
            return false;
        }
        // Set only after both files are written, so a key that could not be stored never comes
        // into use.
        _keyAes = key;
        return true;
    }

    try {
        _keyAes = AesKey(FromBase64(keyText), FromBase64(ivText));
        return true;
    } catch (const FormatException& error) {
        // A damaged key is reported and not replaced, since a new one could not open what was
        // encrypted under the old.
        HostLog::Error("Exception when creating AES key: " + error.Message());
        return false;
    }
}

const AesKey& DeviceSettings::KeyAes() const
{
    if (!_keyAes)
        throw InvalidOperationException("The device key is not loaded.");
    // The reference points into this object, and ends with it when `Settings::Initialize` replaces
    // the store.
    return *_keyAes;
}

QString DeviceSettings::KeyBase64Aes()
{
    return ZubPrefs::GetString(KeyFile);
}

bool DeviceSettings::SetKeyBase64Aes(const QString& text)
{
    return ZubPrefs::SetString(KeyFile, text);
}

QString DeviceSettings::IvBase64Aes()
{
    return ZubPrefs::GetString(IvFile);
}

bool DeviceSettings::SetIvBase64Aes(const QString& text)
{
    return ZubPrefs::SetString(IvFile, text);
}

}
