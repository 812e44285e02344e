#pragma once

#include "host/values/Format.h"
#include "rest/client/calls/ApiException.h"
#include "rest/client/calls/ApiResponse.h"
#include "rest/client/http/RestRequest.h"
#include "rest/records/core/Json.h"

#include <QDate>
#include <QIODevice>
#include <QVariant>

namespace Quorvane::Veltaro::Api {

/// The part of ApiClient that needs no state: between values and what travels.
class Conversions {
public:
    template <class T>
    static constexpr bool IsCollection = requires(T list)
    {
        list.push_back(list.front());
    }
    &&!std::same_as<T, QString>;

    template <class T>
    static QString Serialize(const T& value)
    {
        return QString::fromUtf8(Json::Write(value));
    }

    /// Bytes and text as they came, anything else from JSON. Raises ApiException 500 when the body does not fit.
    template <class T>
    static std::optional<T> Deserialize(const RestResponse& response)
    {
        if constexpr (std::same_as<T, NoResult>) {
            return std::nullopt;
        } else if constexpr (std::same_as<T, QByteArray>) {
            return response.body;
        } else if constexpr (std::same_as<T, QString>) {
            return QString::fromUtf8(response.body);
        } else {
            std::optional<T> value;
            Decode(TypeOf<std::optional<T>>, &value, response.body);
            return value;
        }
    }

    /// Raises FormatException when the value has no such form.
    template <class T>
    static T ConvertType(QVariant value)
    {
        if (!value.convert(QMetaType::fromType<T>()))
            throw FormatException("The value cannot be converted.");
        return value.value<T>();
    }

    /// Reads the stream from where it stands to its end.
    static FileParameter ParameterToFile(const QString& name, QIODevice& stream);
    static QByteArray ReadAsBytes(QIODevice& stream);

    static std::optional<QString> SelectHeaderContentType(const QStringList& contentTypes);
    static std::optional<QString> SelectHeaderAccept(const QStringList& accepts);

    static QString UrlEncode(const QString& input);
    static QString EscapeString(const QString& input) { return UrlEncode(input); }
    static QString Base64Encode(const QString& text) { return QString::fromLatin1(text.toUtf8().toBase64()); }
    /// What follows the last slash or backslash.
    static QString SanitizeFilename(const QString& filename);

private:
    static void Decode(const ValueType& type, void* value, const QByteArray& body);
};

/// A date without its time, as "yyyy-MM-dd".
struct SwaggerDateConverter {
    static QString Write(QDate date) { return date.toString(Qt::ISODate); }
    /// Raises FormatException.
    static QDate Read(const QString& text);
};

}
