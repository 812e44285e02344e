#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(json& to, const QString& text);
    static void from_json(const json& from, QString& text);
};

/// ISO 8601 with an offset; null for an invalid date.
template <>
struct nlohmann::adl_serializer<QDateTime> {
    static void to_json(json& to, const QDateTime& time);
    static void from_json(const json& from, QDateTime& time);
};

namespace Quorvane::Veltaro::Server {

using Json = nlohmann::json;

/// A discarded value for text that is no JSON.
Json ParseJson(const QByteArray& text);
QByteArray JsonText(const Json& value);

/// A copy of an object with just these members, as far as it has them.
Json Pick(const Json& object, std::initializer_list<const char*> names);
/// A copy of an object with the members of another added.
Json Merged(Json object, const Json& more);

/// Replaces every {"en-US": …, "de-DE": …} inside the value by its text in the first of these languages that it has,
/// or else in English.
Json Localized(const Json& value, const QStringList& languages);

}
