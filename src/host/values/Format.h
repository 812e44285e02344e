#pragma once

#include "host/core/Enum.h"

#include <QString>

#include <concepts>
#include <initializer_list>
#include <optional>

namespace Quorvane {

/// At most 7 significant digits, whatever the process's locale.
QString FloatToText(float value);
/// At most 15 significant digits.
QString FloatToText(double value);

/// The default text form of a value. An absent value gives the empty text.
template <class T>
QString ToText(const T& value)
{
    if constexpr (std::same_as<T, bool>)
        return value ? QStringLiteral("True") : QStringLiteral("False");
    else if constexpr (std::floating_point<T>)
        return FloatToText(value);
    else if constexpr (std::integral<T>)
        return QString::number(value);
    else if constexpr (NamedEnum<T>)
        return EnumName(value);
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else if constexpr (std::constructible_from<QString, T>)
        return QString(value);
    else
        return value ? ToText(*value) : QString();
}

/// Fills "{0}", "{1}"…; "{{" and "}}" are braces. Raises FormatException for a malformed pattern.
QString FormatTexts(QStringView pattern, std::initializer_list<QString> values);

template <class... Values>
QString Format(const QString& pattern, const Values&... values)
{
    return FormatTexts(pattern, {ToText(values)...});
}

}
