/*
 * Walks a body and its shape side by side and throws at the first mismatch, naming the place, such
 * as body.items[].id. CheckShape goes by the kind of shape: a text leads to Fits, an object to
 * CheckMembers, and an array has each element checked against its first entry. CheckMembers calls
 * CheckShape again, so shapes can nest.
 */
#include "devtools/server/core/BodyShape.h"

#include "devtools/server/core/Refusal.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

namespace Quorvane::Veltaro::Server {

namespace {

bool Fits(const Json& value, const QString& type)
{
    static const QMap<QString, QString> patterns{
        {"text", "(?s).*"},
        {"date", R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{1,7})?[+-]\d\d:\d\d)"},
        {"span", R"(-?(\d+\.)?\d\d:\d\d:\d\d(\.\d{1,7})?)"},
        {"guid", "[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"},
        {"email", R"([^@\s]+@[^@\s]+)"},
    };
    // 3 fits both "int" and "number", but 3.0 is parsed as floating point and fits only "number".
    if (type == "int")
        return value.is_number_integer();
    if (type == "number")
        return value.is_number();
    if (type == "bool")
        return value.is_boolean();
    // A type missing from the table is its own pattern, so "Red|Blue" admits just these two names.
    // The anchoring covers the whole alternation, and "Blueish" is refused.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(patterns.value(type, type)));
    return value.is_string() && value.get<QString>().contains(pattern);
}

void CheckMembers(const Json& body, const Json& shape, const QString& place)
{
    for (const auto& [key, memberShape] : shape.items()) {
        const bool optional = key.ends_with('?');
        // For "note?" this subtracts 1 and leaves "note".
        const std::string name = key.substr(0, key.size() - optional);
        const QString member = place + '.' + QString::fromStdString(name);
        // An optional member may be absent, but a null sent for it is still checked and refused.
        if (body.contains(name))
            CheckShape(body[name], memberShape, member);
        else if (!optional)
            throw Refusal::Invalid(member + " is missing.");
    }
    // Catches misspelt optional members, which the first pass takes for absent.
    for (const auto& [name, value] : body.items()) {
        if (!shape.contains(name) && !shape.contains(name + '?'))
            throw Refusal::Invalid(place + '.' + QString::fromStdString(name) + " is unknown.");
    }
}

}

void CheckShape(const Json& body, const Json& shape, const QString& place)
{
    if (shape.is_string()) {
        if (!Fits(body, shape.get<QString>()))
            throw Refusal::Invalid(place + " must be " + shape.get<QString>() + '.');
    } else if (body.type() != shape.type()) {
        throw Refusal::Invalid(place + " must be an " + shape.type_name() + '.');
    } else if (shape.is_object()) {
        CheckMembers(body, shape, place);
    } else {
        for (const Json& element : body)
            CheckShape(element, shape[0], place + "[]");
    }
}

}
