#pragma once

#include "host/core/Enum.h"
#include "host/values/NumberText.h"

#include <QString>

#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>

namespace Quorvane {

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

/// The text of a number (see NumberToText), a date or a time span in that format. Other values ignore it.
template <class T>
QString ToText(const T& value, QStringView format)
{
    if constexpr (std::floating_point<T>)
        return NumberToText(value, format);
    else if constexpr (std::integral<T> && !std::same_as<T, bool>)
        return format.isEmpty() ? ToText(value) : NumberToText(static_cast<qint64>(value), format);
    else if constexpr (requires { value.ToString(format); })
        return format.isEmpty() ? ToText(value) : value.ToString(format);
    else if constexpr (requires { value.has_value(); })
        return value ? ToText(*value, format) : QString();
    else
        return ToText(value);
}

/// Gives a value's text in the format that a placeholder asks for.
using FormatArgument = std::function<QString(QStringView format)>;

template <class T>
FormatArgument FormatterOf(const T& value)
{
    return [&value](QStringView format) { return ToText(value, format); };
}

QString FormatArguments(QStringView pattern, std::initializer_list<FormatArgument> values);

/// Fills "{0}", "{1:0.00}"…; "{{" and "}}" are braces. Raises FormatException for a malformed pattern.
template <class... Values>
QString Format(const QString& pattern, const Values&... values)
{
    return FormatArguments(pattern, {FormatterOf(values)...});
}

}
