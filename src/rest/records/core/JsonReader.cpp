/*
 * Turns JSON text into records, lists and simple values, guided at run time by ValueType
 * descriptions instead of code for each record. ReadValue parses the text into a node tree, then
 * Reader walks tree and description together and writes through untyped pointers. Malformed text
 * and values that do not fit both end in FormatException; in the second case the target may
 * already be partly filled. JsonValue keeps free-form JSON as text and goes through the same
 * parsing.
 */
#include "host/core/Exception.h"
#include "host/values/Format.h"
#include "rest/records/core/Json.h"

#include <nlohmann/json.hpp>

#include <cstring>

namespace Quorvane::Veltaro::Api {
namespace {

using Kind = ValueType::Kind;
using Node = nlohmann::ordered_json;

// Depth 256 still passes; the 257th open bracket throws.
constexpr int MaxDepth = 256;

/// Building records recurses, so the depth is bounded before anything is parsed.
void CheckDepth(const QByteArray& json)
{
    int depth = 0;
    bool inText = false;
    for (const char *at = json.begin(), *end = json.end(); at < end; ++at) {
        // Brackets inside text must not count. A backslash there also skips the character after
        // it, so an escaped quote does not end the text.
        if (*at == '"')
            inText = !inText;
        else if (inText)
            at += *at == '\\';
        else if (*at == ']' || *at == '}')
            --depth;
        else if ((*at == '[' || *at == '{') && ++depth > MaxDepth)
            throw FormatException("The JSON text is nested too deeply.");
    }
}

Node ParseNode(const QByteArray& json)
{
    CheckDepth(json);
    // With exceptions turned off, a failure comes back as a discarded node, which keeps the
    // parser's own message, with its piece of the input, from reaching the caller.
    Node node = Node::parse(json.begin(), json.end(), nullptr, false);
    if (node.is_discarded())
        throw FormatException("The text is not well-formed JSON.");
    return node;
}

class Reader {
public:
    // The pointer must lead to an object of exactly the type described, since the casts below
    // cannot check it.
    void Value(const ValueType& type, void* value, const Node& node)
    {
        switch (type.kind) {
        case Kind::Text:
            return Store(value, Text(node));
        case Kind::Int:
            return Store(value, Integer(node));
        case Kind::Float:
            return Store(value, Real<float>(node));
        case Kind::Double:
            return Store(value, Real<double>(node));
        case Kind::Bool:
            Expect(node.is_boolean());
            return Store(value, node.get<bool>());
        case Kind::Date:
            return Store(value, Expect(DateTimeOffset::TryParse(Text(node))));
        case Kind::Id:
            return Store(value, Expect(Guid::TryParse(Text(node))));
        case Kind::Untyped:
            // Accepts any node, null included, by writing it out again as text.
            return Store(value, JsonValue::Parse(QByteArray::fromStdString(node.dump())));
        case Kind::Enum: {
            const int number = Expect(type.enumeration().ValueOf(Text(node), Qt::CaseInsensitive));
            // The enum's own type is unknown here, so its number is copied as bytes; this needs
            // enums as wide as int.
            std::memcpy(value, &number, sizeof number);
            return;
        }
        case Kind::Record:
            return Object(type.record(), value, node);
        case Kind::Optional:
            // Null empties an optional. Elsewhere null is refused, except as an untyped value.
            return node.is_null() ? type.clear(value) : Value(*type.element, type.append(value), node);
        case Kind::List:
            Expect(node.is_array());
            // Each element is filled before the next append, so no pointer into the list is held
            // while it grows.
            for (const Node& element : node)
                Value(*type.element, type.append(value), element);
            return;
        }
    }

private:
    template <class T>
    static void Store(void* target, T value)
    {
        *static_cast<T*>(target) = std::move(value);
    }

    void Expect(bool fits) const
    {
        // Names the member but not the offending value.
        if (!fits)
            throw FormatException(Format("The JSON value does not fit '{0}'.", _member));
    }

    template <class T>
    T Expect(std::optional<T> value) const
    {
        Expect(value.has_value());
        return *value;
    }

    QString Text(const Node& node) const
    {
        Expect(node.is_string());
        return QString::fromStdString(node.get_ref<const std::string&>());
    }

    int Integer(const Node& node) const
    {
        Expect(node.is_number());
        const double number = node.get<double>();
        // 3.0 is read as 3, while 3.5 and 2147483648 are refused. The range test must precede the
        // cast, which is undefined for numbers outside int.
        Expect(number == std::trunc(number) && number >= INT_MIN && number <= INT_MAX);
        return static_cast<int>(number);
    }

    template <class T>
    T Real(const Node& node) const
    {
        using Limits = std::numeric_limits<T>;
        if (node.is_number()) {
            const T number = static_cast<T>(node.get<double>());
            // A number too large for T, such as 1e300 for float, becomes infinite and is refused
            // here.
            Expect(std::isfinite(number));
            return number;
        }
        // JSON has no numbers for these three, so they arrive as text, in exactly this spelling.
        const QString word = Text(node);
        Expect(word == "NaN" || word == "Infinity" || word == "-Infinity");
        return word == "NaN" ? Limits::quiet_NaN() : word == "Infinity" ? Limits::infinity() : -Limits::infinity();
    }

    void Object(const RecordType& type, void* record, const Node& node)
    {
        Expect(node.is_object());
        // Restored at the end so that a later fault names the right member. If the second element
        // of a list is no object, the message names the list, not the last member of the first
        // element.
        const char* outer = _member;
        for (const auto& [key, value] : node.get_ref<const Node::object_t&>()) {
            // Unknown keys are skipped, and members without a key keep the value they had.
            if (const Member* member = Match(type, key, node)) {
                _member = member->name;
                Value(*member->type, member->In(record), value);
            }
        }
        _member = outer;
    }

    /// A key in another case counts only where no key is exact.
    static const Member* Match(const RecordType& type, const std::string& key, const Node& object)
    {
        for (const auto& known : type.inJson) {
            if (known.key == key)
                return &known.member;
        }
        // With userName known, USERNAME is matched only if the object has no userName; otherwise
        // it is ignored, whichever comes first.
        for (const auto& known : type.inJson) {
            if (QByteArrayView(known.key).compare(key, Qt::CaseInsensitive) == 0 && !object.contains(known.key))
                return &known.member;
        }
        return nullptr;
    }

    const char* _member = "the result";
};

}

void Json::ReadValue(const ValueType& type, void* value, const QByteArray& json)
{
    // Blank text becomes a null node, which an optional target takes as absent and most other
    // types refuse.
    Reader().Value(type, value, QByteArrayView(json).trimmed().isEmpty() ? Node() : ParseNode(json));
}

JsonValue JsonValue::Parse(const QByteArray& json)
{
    JsonValue value;
    // Stores the text rewritten without outer spaces, with object members in their original order.
    // Unlike ReadValue, it throws on blank text.
    value._json = QByteArray::fromStdString(ParseNode(json).dump());
    return value;
}

JsonValue JsonValue::With(const JsonValue& members) const
{
    Node joined = ParseNode(_json);
    const Node added = ParseNode(members._json);
    if (!joined.is_object() || !added.is_object())
        throw FormatException("Only the members of two objects can be joined.");
    // Joins one level deep: {"a":1,"b":2} with {"b":3,"c":4} gives {"a":1,"b":3,"c":4}. A nested
    // object is replaced whole, and neither operand changes.
    for (const auto& [name, member] : added.items())
        joined[name] = member;
    JsonValue value;
    value._json = QByteArray::fromStdString(joined.dump());
    return value;
}

QString JsonValue::ToString() const
{
    // A JSON string is returned unquoted and unescaped, anything else as its JSON text. The
    // dereference holds because text that starts with a quote is neither blank nor null.
    return _json.startsWith('"') ? *Json::Read<QString>(_json) : QString::fromUtf8(_json);
}

}
