/*
 * Converts Qt texts and times to and from JSON and holds the server's helpers for parsing,
 * printing, selecting, merging and translating values. The helpers return new values and leave
 * their input as it is, so shared documents can be passed to them.
 */
#include "devtools/server/core/Json.h"

#include <nlohmann/json.hpp>

void nlohmann::adl_serializer<QString>::to_json(json& to, const QString& text)
{
    to = text.toStdString();
}

void nlohmann::adl_serializer<QString>::from_json(const json& from, QString& text)
{
    text = QString::fromStdString(from.get<std::string>());
}

void nlohmann::adl_serializer<QDateTime>::to_json(json& to, const QDateTime& time)
{
    // Turns the ending of 08:00:00.000Z into 08:00:00.000+00:00, the numeric offset that the
    // "date" shape asks for.
    to = time.isValid() ? json(time.toUTC().toString(Qt::ISODateWithMs).replace('Z', "+00:00")) : json();
}

void nlohmann::adl_serializer<QDateTime>::from_json(const json& from, QDateTime& time)
{
    // Text that is no date gives an invalid time, just as null does.
    time = from.is_null() ? QDateTime() : QDateTime::fromString(from.get<QString>(), Qt::ISODateWithMs);
}

namespace Quorvane::Veltaro::Server {

Json ParseJson(const QByteArray& text)
{
    return Json::parse(text.toStdString(), nullptr, false);
}

QByteArray JsonText(const Json& value)
{
    return QByteArray::fromStdString(value.dump());
}

Json Pick(const Json& object, std::initializer_list<const char*> names)
{
    Json picked = Json::object();
    for (const char* name : names) {
        if (object.contains(name))
            picked[name] = object[name];
    }
    return picked;
}

Json Merged(Json object, const Json& more)
{
    // With true, nested objects are merged member by member. For other values under the same name,
    // the one from more wins.
    object.update(more, true);
    return object;
}

Json Localized(const Json& value, const QStringList& languages)
{
    // An "en-US" member marks an object as a translated text. Languages must match a key in full:
    // "de" does not find "de-DE".
    if (value.contains("en-US")) {
        for (const QString& language : languages) {
            if (value.contains(language.toStdString()))
                return value[language.toStdString()];
        }
        return value["en-US"];
    }
    Json copy = value;
    if (copy.is_structured()) {
        for (Json& element : copy)
            element = Localized(element, languages);
    }
    return copy;
}

}
