#pragma once

#include "app/settings/FallbackKeys.h"
#include "foundation/tables/SettingsBase.h"
#include "host/core/TypeName.h"

namespace Quorvane::Veltaro {

VELTARO_ENUM(ValueCompression, None, BZip2)

/// A settings file whose values may be stored encrypted under the device key. The cache holds clear values; the
/// file and the change event never do.
class SettingsCryptBase : public SettingsBase {
public:
    using SettingsBase::Get;
    using SettingsBase::Set;

    /// Always gives a value: what cannot be decrypted or parsed is replaced by the default, which a store may keep
    /// apart first (KeepUndecryptable).
    template <class T>
    T Get(const QString& key, const T& defaultValue, FallbackCipher cipher,
        ValueCompression compression = ValueCompression::None)
    {
        if (const T* cached = Cached<T>(key))
            return *cached;
        if (const auto text = ReadClearText(key, cipher, compression)) {
            if (const auto value = Parser::TryParse<T>(*text)) {
                Cache(key, *value);
                return *value;
            }
            LogUnparsable(key, *text, typeid(T));
        }
        return SetAndGetDefault(key, defaultValue, cipher, compression);
    }

    /// An empty text is stored as an empty cell.
    template <class T>
    void Set(const QString& key, const T& value, FallbackCipher cipher,
        ValueCompression compression = ValueCompression::None)
    {
        const QString text = ToText(value);
        Write(key, text.isEmpty() ? text : TryEncryptWithDeviceKey(text, cipher, compression), value);
    }

    /// A default that cannot be saved is logged, and still given.
    template <class T>
    T SetAndGetDefault(const QString& key, const T& defaultValue, FallbackCipher cipher, ValueCompression compression)
    {
        LogFailureOf([&] { Set(key, defaultValue, cipher, compression); });
        return defaultValue;
    }

    static QString TryEncryptWithDeviceKey(const QString& data, FallbackCipher cipher, ValueCompression compression);
    /// Falls back on the key of `cipher`, and raises that one's errors.
    static QString TryDecryptWithDeviceKey(const QString& data, FallbackCipher cipher, ValueCompression compression);

protected:
    using SettingsBase::SettingsBase;

    /// Hears the stored text of a value that cannot be decrypted, before the default replaces it.
    virtual void KeepUndecryptable(const QString& /*key*/, const QString& /*stored*/) { }

private:
    std::optional<QString> ReadClearText(const QString& key, FallbackCipher cipher, ValueCompression compression);
    void LogUnparsable(const QString& key, const QString& text, const std::type_info& type) const;
    void LogFailureOf(const std::function<void()>& write) const;
};

}
