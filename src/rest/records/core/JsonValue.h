#pragma once

#include <QByteArray>
#include <QString>

namespace Quorvane::Veltaro::Api {

/// Any JSON value, for members and replies that have no type.
class JsonValue {
public:
    /// JSON's null.
    JsonValue() = default;
    /// Raises FormatException for anything but well-formed JSON.
    static JsonValue Parse(const QByteArray& json);

    /// Without white space.
    const QByteArray& Json() const { return _json; }
    /// A JSON string without its quotes, anything else as JSON.
    QString ToString() const;
    /// This object with the members of `members` after its own, where each replaces a member of the same name.
    /// Raises FormatException unless both are objects.
    JsonValue With(const JsonValue& members) const;

    bool operator==(const JsonValue&) const = default;

private:
    QByteArray _json = "null";
};

}
