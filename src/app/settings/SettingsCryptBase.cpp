/*
 * Text is stored as UTF-8, optionally BZip2-compressed, encrypted with the device key and written
 * as Base64; reading undoes these steps in reverse. A reader tries the device key first and then
 * the fallback key that the cipher names. ReadClearText turns an Exception from that path into a
 * log entry and an absent result, on which Get in the header moves on to the default.
 */
#include "app/settings/SettingsCryptBase.h"

#include "app/settings/Settings.h"
#include "foundation/logging/Log.h"
#include "host/core/HostLog.h"
#include "host/crypto/BZip2.h"

#include <QStringDecoder>

namespace Quorvane::Veltaro {
namespace {

/// Nonsense from a wrong key passes the padding check now and then, but hardly this one too.
QString Unpack(const QByteArray& bytes, ValueCompression compression)
{
    // Stateless makes a sequence cut off at the end an error instead of a state kept for a next
    // call.
    QStringDecoder decoder(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(compression == ValueCompression::BZip2 ? BZip2::Decompress(bytes) : bytes);
    // The decoder works lazily: the conversion to QString above runs it, so the error flag means
    // nothing earlier.
    if (decoder.hasError())
        throw FormatException("The decrypted bytes are not UTF-8.");
    return text;
}

}

// The cipher has no effect on writing: new values go under the device key alone.
QString SettingsCryptBase::TryEncryptWithDeviceKey(const QString& data, FallbackCipher, ValueCompression compression)
{
    const QByteArray bytes = compression == ValueCompression::BZip2 ? BZip2::Compress(data.toUtf8()) : data.toUtf8();
    return ToBase64(Settings::Device().KeyAes().Encrypt(bytes));
}

QString SettingsCryptBase::TryDecryptWithDeviceKey(
    const QString& data, FallbackCipher cipher, ValueCompression compression)
{
    try {
        const QString text = Unpack(Settings::Device().KeyAes().Decrypt(FromBase64(data)), compression);
        // Set never encrypts an empty text, so an empty result counts as a miss and the fallback
        // key is tried.
        if (!text.isEmpty())
            return text;
    } catch (const Exception&) {
        HostLog::Info("Exception!");
    }
    return Unpack(FallbackKeys::Decrypt(FromBase64(data), cipher), compression);
}

std::optional<QString> SettingsCryptBase::ReadClearText(
    const QString& key, FallbackCipher cipher, ValueCompression compression)
{
    QString stored;
    // Past the cache, which must never hold the stored text.
    LogFailureOf([&] { stored = DynamicTableData::Get(VALUE, key, QString()); });
    if (stored.isEmpty())
        return std::nullopt;
    try {
        QString text = TryDecryptWithDeviceKey(stored, cipher, compression);
        // Trailing null characters would reach the parser as part of the value: "12\0\0" becomes
        // "12".
        while (text.endsWith(QChar::Null))
            text.chop(1);
        return text;
    } catch (const Exception& error) {
        Log::ErrorFormat(this, "decryption for key '{0}' failed: {1}", key, error.Message());
        KeepUndecryptable(key, stored);
        return std::nullopt;
    }
}

void SettingsCryptBase::LogUnparsable(const QString& key, const QString& text, const std::type_info& type) const
{
    Log::ErrorFormat(
        this, "decryption for key '{0}' failed: '{1}' cannot be parsed to '{2}'", key, text, ShortTypeName(type));
}

void SettingsCryptBase::LogFailureOf(const std::function<void()>& write) const
{
    try {
        write();
    } catch (const Exception&) {
        Log::Error(this, std::current_exception());
    }
}

}
