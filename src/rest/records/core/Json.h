#pragma once

#include "rest/records/core/ValueType.h"

/// Reads and writes records, lists of them and their simple values as UTF-8 JSON.
namespace Quorvane::Veltaro::Api::Json {

enum class Style { Compact, Indented };

QByteArray WriteValue(const ValueType& type, const void* value, Style style);
void ReadValue(const ValueType& type, void* value, const QByteArray& json);

template <class T>
QByteArray Write(const T& value, Style style = Style::Compact)
{
    return WriteValue(TypeOf<T>, &value, style);
}

/// Absent for null or an empty text. Raises FormatException for what is malformed or does not fit T; its
/// message never quotes the text, which may hold secrets.
template <class T>
std::optional<T> Read(const QByteArray& json)
{
    std::optional<T> value;
    ReadValue(TypeOf<std::optional<T>>, &value, json);
    return value;
}

}
