/*
 * Walks a value along its ValueType table and appends JSON text to one buffer. Value picks the
 * form by kind and calls itself again through Object and Array for what lies inside. Those two
 * announce each member or element through Entry, which places commas and line breaks from the
 * shared _isEmpty and _depth. WriteValue uses a fresh Writer per call and takes the buffer last,
 * since Take moves it out.
 */
#include "rest/records/core/Json.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace Quorvane::Veltaro::Api::Json {
namespace {

using Kind = ValueType::Kind;

/// Written by hand because the library widens a 32-bit float before it prints it.
class Writer {
public:
    explicit Writer(Style style)
        : _indented(style == Style::Indented)
    {
    }

    QByteArray Take() { return std::move(_out); }

    void Value(const ValueType& type, const void* value)
    {
        switch (type.kind) {
        case Kind::Text:
            return Text(*static_cast<const QString*>(value));
        case Kind::Int:
            return Raw(QByteArray::number(NumberAt(value)));
        case Kind::Float:
            return Real(*static_cast<const float*>(value));
        case Kind::Double:
            return Real(*static_cast<const double*>(value));
        case Kind::Bool:
            return Raw(*static_cast<const bool*>(value) ? "true" : "false");
        case Kind::Date:
            return Text(static_cast<const DateTimeOffset*>(value)->ToIso8601());
        case Kind::Id:
            return Text(static_cast<const Guid*>(value)->ToString());
        case Kind::Untyped:
            return Untyped(*static_cast<const JsonValue*>(value));
        case Kind::Enum:
            return Text(type.enumeration().NameOf(NumberAt(value)));
        case Kind::Record:
            return Object(type.record(), value);
        case Kind::Optional:
            // Null appears for an absent list element or outermost value; Object drops absent
            // members before they get here.
            return type.size(value) ? Value(*type.element, type.at(value, 0)) : Raw("null");
        case Kind::List:
            return Array(type, value);
        }
    }

private:
    // Looks at the member as it is stored, so an optional that holds 0 or false is still written,
    // while a plain member with that value is not.
    static bool IsLeftOut(const ValueType& type, const void* value)
    {
        if (type.kind == Kind::Optional)
            return type.size(value) == 0;
        if (type.kind == Kind::Bool)
            return !*static_cast<const bool*>(value);
        return (type.kind == Kind::Int || type.kind == Kind::Enum) && NumberAt(value) == 0;
    }

    void Raw(QByteArrayView json) { _out += json; }
    void Text(const QString& text) { Raw(nlohmann::json(text.toStdString()).dump()); }

    void Real(std::floating_point auto value)
    {
        // JSON has no such numbers, and an answer must not be lost over one.
        if (!std::isfinite(value))
            return Text(std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");
        // Room for the longest fixed notation of a double, which stays below 330 characters. The
        // digits are the fewest that read back to the same value in its own type, so a float 0.1
        // gives 0.1, and 3 becomes 3.0 below.
        char buffer[400];
        const QByteArray digits(
            buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr - buffer);
        Raw(digits.contains('.') ? digits : digits + ".0");
    }

    void Untyped(const JsonValue& value)
    {
        if (!_indented)
            return Raw(value.Json());
        // Line breaks inside strings are escaped, so only those of the layout are replaced. At
        // depth 1 a member that dump indents by two blanks lands at four.
        Raw(QByteArray::fromStdString(nlohmann::ordered_json::parse(value.Json()).dump(2)).replace('\n', LineStart()));
    }

    void Object(const RecordType& type, const void* record)
    {
        Open('{');
        // Written even when it is 0, which gives every answer body the first member that Store
        // builds on.
        if (type.stepIdentifier) {
            Key("StepIdentifier");
            Raw(QByteArray::number(type.stepIdentifier(record)));
        }
        for (const auto& [key, member] : type.inJson) {
            if (IsLeftOut(*member.type, member.In(record)))
                continue;
            Key(key);
            Value(*member.type, member.In(record));
        }
        Close('}');
    }

    void Array(const ValueType& type, const void* list)
    {
        Open('[');
        for (size_t index = 0; index < type.size(list); ++index) {
            Entry();
            Value(*type.element, type.at(list, index));
        }
        Close(']');
    }

    void Key(const std::string& key)
    {
        Entry();
        Raw('"' + key + (_indented ? "\": " : "\":"));
    }

    void Open(char bracket)
    {
        _out += bracket;
        ++_depth;
        _isEmpty = true;
    }

    void Entry()
    {
        if (!std::exchange(_isEmpty, false))
            _out += ',';
        _out += LineStart();
    }

    void Close(char bracket)
    {
        --_depth;
        // Clearing the flag also serves the enclosing container: after an empty inner list, its
        // next entry still gets a comma.
        if (!std::exchange(_isEmpty, false))
            _out += LineStart();
        _out += bracket;
    }

    QByteArray LineStart() const { return _indented ? '\n' + QByteArray(2 * _depth, ' ') : QByteArray(); }

    QByteArray _out;
    bool _indented;
    bool _isEmpty = false;
    int _depth = 0;
};

}

QByteArray WriteValue(const ValueType& type, const void* value, Style style)
{
    Writer writer(style);
    writer.Value(type, value);
    return writer.Take();
}

}
