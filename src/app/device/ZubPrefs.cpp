/*
 * Stores values as encrypted files, one for each key. The typed setters turn a value into bytes
 * and hand them to SetCryptedBytes, and the getters go the other way through GetDecryptedBytes.
 * PathOf checks the key each time, so the functions that take a key refuse the same ones.
 */
#include "app/device/ZubPrefs.h"

#include "host/core/Exception.h"
#include "host/device/DeviceServices.h"
#include "host/files/DataFolder.h"
#include "host/files/Files.h"
#include "host/values/Format.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>

namespace Quorvane::Veltaro::ZubPrefs {
namespace {

QString FileName(const QString& key)
{
    return key + ".ZubPrefs";
}

QString PathOf(const QString& key)
{
    // The key becomes part of a file name, and a separator in it would lead to another folder.
    if (key.contains(u'/') || key.contains(u'\\') || key.contains(QChar::Null))
        throw ArgumentException(Format("'{0}' cannot name a key file.", key));
    return DataFolder::Path(FileName(key));
}

template <class Number>
bool SetNumber(const QString& key, Number value)
{
    // The byte order is fixed, so a file reads the same on any processor: the int 258 is stored as
    // 02 01 00 00 before encryption. The type is not stored, so read a number with the getter that
    // matches its setter.
    QByteArray bytes(sizeof value, '\0');
    qToLittleEndian(value, bytes.data());
    return SetCryptedBytes(key, bytes);
}

template <class Number>
Number GetNumber(const QString& key, Number defaultValue)
{
    if (!HasKey(key))
        return defaultValue;
    const QByteArray bytes = GetDecryptedBytes(key);
    // Fewer bytes than the number needs would make the read below run past the end. Extra bytes
    // are ignored.
    if (std::cmp_less(bytes.size(), sizeof(Number)))
        throw FormatException(Format("The key file '{0}' holds no number.", key));
    return qFromLittleEndian<Number>(bytes.constData());
}

}

bool HasKey(const QString& key)
{
    return Files::Exists(PathOf(key));
}

void DeleteKey(const QString& key)
{
    Files::Delete(PathOf(key));
}

void DeleteAll()
{
    // The pattern becomes "*.ZubPrefs", so other files in the data folder stay.
    for (const QString& path : Files::List(DataFolder::Path(), FileName("*")))
        Files::Delete(path);
}

bool SetCryptedBytes(const QString& key, const QByteArray& bytes)
{
    const QString path = PathOf(key);
    const auto encrypted = DeviceServices::Current().keyStore->EncryptBytes(bytes, androidEncryptionErrorProxy.get());
    // Writing waits for the encrypted bytes, so a failure cannot leave a half-replaced value.
    if (encrypted)
        Files::Write(path, *encrypted);
    return encrypted.has_value();
}

QByteArray GetDecryptedBytes(const QString& key)
{
    // Does not ask HasKey first, as the typed getters do.
    const QByteArray encrypted = Files::Read(PathOf(key));
    if (const auto bytes =
            DeviceServices::Current().keyStore->DecryptBytes(encrypted, androidEncryptionErrorProxy.get()))
        return *bytes;
    throw FormatException(Format("The key file '{0}' cannot be decrypted.", key));
}

bool SetString(const QString& key, const QString& value)
{
    // An earlier text stays when the new one is empty. To clear it, call DeleteKey.
    return !key.isEmpty() && !value.isEmpty()
        && SetCryptedBytes(key, QStringEncoder(QStringEncoder::Utf16LE).encode(value));
}

QString GetString(const QString& key, const QString& defaultValue)
{
    // The default stands in for a missing file only. One that cannot be decrypted raises an
    // exception instead.
    if (!HasKey(key))
        return defaultValue;
    return QStringDecoder(QStringDecoder::Utf16LE).decode(GetDecryptedBytes(key));
}

bool SetInt(const QString& key, int value)
{
    return SetNumber(key, value);
}

int GetInt(const QString& key, int defaultValue)
{
    return GetNumber(key, defaultValue);
}

bool SetFloat(const QString& key, float value)
{
    return SetNumber(key, value);
}

float GetFloat(const QString& key, float defaultValue)
{
    return GetNumber(key, defaultValue);
}

}
