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
        if (!forceCreateKey) {
            keyText = KeyBase64Aes();
            ivText = IvBase64Aes();
        }
    } catch (const FormatException& error) {
        HostLog::Error("Exception when loading aes key and IV: " + error.Message());
        return false;
    }

    if (keyText.isEmpty() || ivText.isEmpty()) {
        _keyAes = AesKey::Generate();
        SetKeyBase64Aes(ToBase64(_keyAes->Key()));
        SetIvBase64Aes(ToBase64(_keyAes->Iv()));
        return true;
    }

    try {
        _keyAes = AesKey(FromBase64(keyText), FromBase64(ivText));
        return true;
    } catch (const FormatException& error) {
        HostLog::Error("Exception when creating AES key: " + error.Message());
        return false;
    }
}

const AesKey& DeviceSettings::KeyAes() const
{
    if (!_keyAes)
        throw InvalidOperationException("The device key is not loaded.");
    return *_keyAes;
}

QString DeviceSettings::KeyBase64Aes()
{
    return ZubPrefs::GetString(KeyFile);
}

void DeviceSettings::SetKeyBase64Aes(const QString& text)
{
    ZubPrefs::SetString(KeyFile, text);
}

QString DeviceSettings::IvBase64Aes()
{
    return ZubPrefs::GetString(IvFile);
}

void DeviceSettings::SetIvBase64Aes(const QString& text)
{
    ZubPrefs::SetString(IvFile, text);
}

}
