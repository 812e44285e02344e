#pragma once

#include "host/core/Enum.h"
#include "host/values/DateTimeOffset.h"
#include "host/values/Guid.h"
#include "rest/records/core/JsonValue.h"

#include <cstddef>
#include <optional>
#include <vector>

// Describes the types that records are made of, so that one piece of code can read, write, compare and print
// them all. Nothing but the small tables is compiled per record.
namespace Quorvane::Veltaro::Api {

template <class T>
using List = std::vector<T>;

struct RecordType;

struct ValueType {
    enum class Kind { Text, Int, Float, Double, Bool, Date, Id, Untyped, Enum, Record, Optional, List };

    Kind kind;
    const EnumInfo& (*enumeration)() = nullptr;
    const RecordType& (*record)() = nullptr;

    /// An optional is treated as a list of at most one element.
    const ValueType* element = nullptr;
    size_t (*size)(const void* list) = nullptr;
    const void* (*at)(const void* list, size_t index) = nullptr;
    void* (*append)(void* list) = nullptr;
    void (*clear)(void* list) = nullptr;
};

/// How a member departs from the rule: optional, settable, a constructor argument, and keyed by its own name.
struct MemberOptions {
    enum Flag : unsigned {
        IsRequired = 1,
        IsPlain = 2,
        IsSecret = 4,
        NotArgument = 8,
        NotSettable = 16,
        NotInJson = 32,
        NotInText = 64,
        NotInEquality = 128,
    };

    constexpr bool Has(Flag flag) const { return flags & flag; }

    unsigned flags = 0;
    const char* key = nullptr;
    const char* label = nullptr;
};

struct Member {
    const char* name;
    const ValueType* type;
    size_t offset;
    MemberOptions options;

    void* In(void* record) const { return static_cast<char*>(record) + offset; }
    const void* In(const void* record) const { return static_cast<const char*>(record) + offset; }
};

struct RecordType {
    struct Keyed {
        std::string key;
        Member member;
    };

    /// The last two name, between blanks, members that come before all others in that order.
    RecordType(const char* name, List<Member> members, const char* firstInJson, const char* firstInHash);

    const char* name;
    List<Member> members;
    List<Keyed> inJson;
    List<Member> inEquality;
    /// Set for answer records.
    int (*stepIdentifier)(const void* record) = nullptr;
};

/// Makes a record with every member absent, required or not. For the JSON reader.
struct Unchecked { };

template <class T>
concept Record = requires
{
    typename T::IsRecord;
};

template <class T>
consteval ValueType DescribeValue();

template <class T>
inline constexpr ValueType TypeOf = DescribeValue<T>();

template <class T>
T Blank()
{
    if constexpr (Record<T>)
        return T(Unchecked());
    else
        return T();
}

template <class T>
consteval ValueType DescribeValue()
{
    using enum ValueType::Kind;
    if constexpr (std::same_as<T, QString>) {
        return {Text};
    } else if constexpr (std::same_as<T, int>) {
        return {Int};
    } else if constexpr (std::same_as<T, float>) {
        return {Float};
    } else if constexpr (std::same_as<T, double>) {
        return {Double};
    } else if constexpr (std::same_as<T, bool>) {
        return {Bool};
    } else if constexpr (std::same_as<T, DateTimeOffset>) {
        return {Date};
    } else if constexpr (std::same_as<T, Guid>) {
        return {Id};
    } else if constexpr (std::same_as<T, JsonValue>) {
        return {Untyped};
    } else if constexpr (NamedEnum<T>) {
        return {.kind = Enum, .enumeration = []() -> const EnumInfo& { return DescribeEnum(T()); }};
    } else if constexpr (Api::Record<T>) {
        return {.kind = Record, .record = &T::template Describe<T>};
    } else if constexpr (std::same_as<T, std::optional<typename T::value_type>>) {
        return {.kind = Optional,
            .element = &TypeOf<typename T::value_type>,
            .size = [](const void* list) -> size_t { return static_cast<const T*>(list)->has_value(); },
            .at = [](const void* list, size_t) -> const void* { return &**static_cast<const T*>(list); },
            .append = [](void* list) -> void* {
                return &static_cast<T*>(list)->emplace(Blank<typename T::value_type>());
            },
            .clear = [](void* list) { static_cast<T*>(list)->reset(); }};
    } else {
        return {.kind = List,
            .element = &TypeOf<typename T::value_type>,
            .size = [](const void* list) { return static_cast<const T*>(list)->size(); },
            .at = [](const void* list, size_t index) -> const void* { return &(*static_cast<const T*>(list))[index]; },
            .append = [](void* list) -> void* {
                return &static_cast<T*>(list)->emplace_back(Blank<typename T::value_type>());
            },
            .clear = [](void* list) { static_cast<T*>(list)->clear(); }};
    }
}

/// An int, or the number of an enumeration value.
int NumberAt(const void* value);

bool ValuesEqual(const ValueType& type, const void* left, const void* right);
int HashValue(const ValueType& type, const void* value);
QString ValueToString(const ValueType& type, const void* value);

/// Raises the error of a required member that is absent.
[[noreturn]] void RefuseAbsent(const char* member, const char* record);

}
