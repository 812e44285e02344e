#include "rest/client/calls/Conversions.h"

#include <QFileDevice>
#include <QUrl>

namespace Quorvane::Veltaro::Api {
namespace {

constexpr const char* JsonType = "application/json";

}

FileParameter Conversions::ParameterToFile(const QString& name, QIODevice& stream)
{
    const auto* file = qobject_cast<QFileDevice*>(&stream);
    return {name, ReadAsBytes(stream), file ? SanitizeFilename(file->fileName()) : "no_file_name_provided"};
}

QByteArray Conversions::ReadAsBytes(QIODevice& stream)
{
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const qint64 count = stream.isReadable() ? stream.read(buffer, sizeof buffer) : -1;
        if (count < 0)
            throw IOException("The stream cannot be read: " + stream.errorString());
        if (count == 0)
            return bytes;
        bytes.append(buffer, count);
    }
}

std::optional<QString> Conversions::SelectHeaderContentType(const QStringList& contentTypes)
{
    if (contentTypes.isEmpty())
        return std::nullopt;
    return contentTypes.contains(JsonType, Qt::CaseInsensitive) ? JsonType : contentTypes.front();
}

std::optional<QString> Conversions::SelectHeaderAccept(const QStringList& accepts)
{
    if (accepts.isEmpty())
        return std::nullopt;
    return accepts.contains(JsonType, Qt::CaseInsensitive) ? JsonType : accepts.join(',');
}

QString Conversions::UrlEncode(const QString& input)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(input));
}

QString Conversions::SanitizeFilename(const QString& filename)
{
    return filename.sliced(std::max(filename.lastIndexOf('/'), filename.lastIndexOf('\\')) + 1);
}

void Conversions::Decode(const ValueType& type, void* value, const QByteArray& body)
{
    try {
        Json::ReadValue(type, value, body);
    } catch (const FormatException& error) {
        throw ApiException(500, error.Message());
    }
}

QDate SwaggerDateConverter::Read(const QString& text)
{
    const QDate date = QDate::fromString(text, "yyyy-MM-dd");
    if (!date.isValid())
        throw FormatException("The text is no date of the form yyyy-MM-dd.");
    return date;
}

}
