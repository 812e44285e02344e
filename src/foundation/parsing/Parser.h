#pragma once

#include "foundation/parsing/ParserRegistry.h"
#include "host/core/Enum.h"

namespace Quorvane::Utilities {

/// On failure `result` is the type's zero value, unless the function says otherwise.
template <class T>
using TryParse = std::function<bool(const QString& text, T& result)>;

/// A type that is only known at run time.
struct ValueType {
    /// An enumeration counts as a set of flags when it has an operator|.
    template <class T>
    static ValueType Of()
    {
        if constexpr (NamedEnum<T>) {
            constexpr bool isFlags = requires(T flag)
            {
                flag | flag;
            };
            return {typeid(T), &DescribeEnum(T{}), isFlags};
        } else {
            return {typeid(T)};
        }
    }

    const std::type_info& info;
    const EnumInfo* enumeration = nullptr;
    bool isFlags = false;
};

/// Turns text into values: enumerations by member name, other types by their registered functions. Main thread only.
namespace Parser {

void Error(const QString& message);
void Warn(const QString& message);
void Assert(bool condition, const QString& message);

/// Takes a name or a number; for flags, several joined by "|" or ",". `result` is 0 on failure, and -1 for a
/// type that is no enumeration.
bool TryParseEnum(const ValueType& type, const QString& text, int& result);
int ParseEnum(const ValueType& type, const QString& text);
/// An enumeration gives its number as an int, and a type without a parse function no value.
std::any Parse(const ValueType& type, const QString& text);

template <NamedEnum T>
bool TryParseEnum(const QString& text, T& result)
{
    int number = 0;
    const bool isParsed = TryParseEnum(ValueType::Of<T>(), text, number);
    result = static_cast<T>(number);
    return isParsed;
}

template <NamedEnum T>
T ParseEnum(const QString& text)
{
    return static_cast<T>(ParseEnum(ValueType::Of<T>(), text));
}

/// Raises what T's parse function raises. Without one it logs an error, and falls back on the try-parse function.
template <class T>
T Parse(const QString& text)
{
    if constexpr (NamedEnum<T>) {
        return ParseEnum<T>(text);
    } else {
        const std::any value = ParserRegistry::Parse(typeid(T), text);
        return value.has_value() ? std::any_cast<T>(value) : T{};
    }
}

template <class T>
bool TryParse(const QString& text, T& result)
{
    if constexpr (NamedEnum<T>) {
        return TryParseEnum(text, result);
    } else {
        std::any value = T{};
        const bool isParsed = ParserRegistry::TryParse(typeid(T), text, value);
        result = std::any_cast<T>(value);
        return isParsed;
    }
}

template <class T>
std::optional<T> TryParse(const QString& text)
{
    T result{};
    return TryParse(text, result) ? std::optional(result) : std::nullopt;
}

/// A second function for the same type is refused with a warning.
template <class T>
void RegisterParseMethod(std::function<T(const QString&)> method)
{
    ParserRegistry::Register(typeid(T), std::move(method));
}

/// A generated parse function raises ArgumentException where `method` fails.
template <class T>
void RegisterTryParseMethod(Utilities::TryParse<T> method, bool generateParseMethod = false)
{
    const auto erased = [method](const QString& text, std::any& result) { return method(text, result.emplace<T>()); };
    ParserRegistry::Register(typeid(T), erased, generateParseMethod);
}

template <class T>
void UnregisterParseMethod()
{
    ParserRegistry::UnregisterParseMethod(typeid(T));
}

template <class T>
void UnregisterTryParseMethod()
{
    ParserRegistry::UnregisterTryParseMethod(typeid(T));
}

inline std::vector<std::type_index> GetAllRegisteredParseTypes()
{
    return ParserRegistry::ParseTypes();
}

inline std::vector<std::type_index> GetAllRegisteredTryParseTypes()
{
    return ParserRegistry::TryParseTypes();
}

}

}
