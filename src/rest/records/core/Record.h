#pragma once

#include "foundation/Namespace.h"
#include "rest/records/core/ForEach.h"
#include "rest/records/core/Json.h"

// A record is declared as the list of its members, in the order of its constructor:
//
//     VELTARO_RECORD(ChangeNicknameRequest,
//         (Nickname, QString, Required),
//         (Password, QString, Secret))
//
// That gives a value type with a constructor of optional arguments, `Nickname()` and `SetNickname()`, ToJson,
// ToString, Equals and GetHashCode. The enumeration of a member `Phase` can be named `PhaseEnum` in its record.
// A record with operations of its own is a struct that ends with VELTARO_MEMBERS. Enumeration members are written
// to JSON first; `FirstInJson` and `FirstInHash`, static texts of member names between blanks, put members ahead
// of the usual order.

namespace Quorvane::Veltaro::Api {

/// What may follow a member's type. ReadOnly, SetterOnly and Local must be the first option.
namespace MemberOption {

using enum MemberOptions::Flag;

/// The constructor refuses to take it absent.
constexpr MemberOptions Required{IsRequired};
/// Always holds a value, and is left out of JSON while that is false, 0 or the first of its enumeration.
constexpr MemberOptions Plain{IsPlain};
/// Masked in ToString.
constexpr MemberOptions Secret{IsSecret};
/// Set by the JSON reader alone.
constexpr MemberOptions ReadOnly{NotArgument | NotSettable};
/// Has a setter, but is no argument of the constructor.
constexpr MemberOptions SetterOnly{NotArgument};
/// A plain member that serves the app alone: no argument, and outside JSON, text and equality.
constexpr MemberOptions Local{IsPlain | NotArgument | NotInJson | NotInText | NotInEquality};
constexpr MemberOptions NoText{NotInText};
constexpr MemberOptions NoEquality{NotInEquality};

constexpr MemberOptions Key(const char* key)
{
    return {.key = key};
}

constexpr MemberOptions Label(const char* label)
{
    return {.label = label};
}

constexpr MemberOptions Combine(std::initializer_list<MemberOptions> options)
{
    MemberOptions all;
    for (const MemberOptions& each : options)
        all = {all.flags | each.flags, each.key ? each.key : all.key, each.label ? each.label : all.label};
    return all;
}

}

template <class T, unsigned flags>
using Stored = std::conditional_t<(flags & MemberOptions::IsPlain) != 0, T, std::optional<T>>;

template <class T>
using EnumOnly = std::conditional_t<std::is_enum_v<T>, T, void>;

template <class T>
RecordType DescribeRecord(const char* name, List<Member> members)
{
    const char* firstInJson = "";
    const char* firstInHash = "";
    if constexpr (requires { T::FirstInJson; })
        firstInJson = T::FirstInJson;
    if constexpr (requires { T::FirstInHash; })
        firstInHash = T::FirstInHash;
    RecordType type(name, std::move(members), firstInJson, firstInHash);
    if constexpr (requires(const T& record) { record.StepIdentifier(); })
        type.stepIdentifier = [](const void* record) { return static_cast<const T*>(record)->StepIdentifier(); };
    return type;
}

template <class T>
constexpr void Require(const T&, MemberOptions, const char*, const char*)
{
}

template <class T>
void Require(const std::optional<T>& value, MemberOptions options, const char* member, const char* record)
{
    if (options.Has(MemberOptions::IsRequired) && !value)
        RefuseAbsent(member, record);
}

}

#define VELTARO_RECORD(Name, ...)                                                                                      \
    struct Name {                                                                                                      \
        VELTARO_MEMBERS(Name, __VA_ARGS__)                                                                             \
    };

// The operations are templates only so that they are compiled where they are used, not wherever they are seen.
// clang-format off
#define VELTARO_MEMBERS(Name, ...) \
private: \
    using Self = Name; \
    VELTARO_FOR_EACH(VELTARO_MEMBER, __VA_ARGS__) \
public: \
    using IsRecord = void; \
    static constexpr const char* RecordName = #Name; \
    explicit Name(Unchecked) { } \
    template <class = void> \
    explicit Name(VELTARO_NO_LEADING_COMMA(VELTARO_FOR_EACH(VELTARO_MEMBER_PARAMETER, __VA_ARGS__))) \
    { \
        VELTARO_FOR_EACH(VELTARO_MEMBER_INITIALIZATION, __VA_ARGS__) \
    } \
    template <class T = Self> \
    QString ToJson() const { return QString::fromUtf8(Json::Write<T>(*this, Json::Style::Indented)); } \
    template <class T = Self> \
    QString ToString() const { return ValueToString(TypeOf<T>, this); } \
    template <class T = Self> \
    int GetHashCode() const { return HashValue(TypeOf<T>, this); } \
    template <class T = Self> \
    bool Equals(const Self& other) const { return ValuesEqual(TypeOf<T>, this, &other); } \
    template <class T = Self> \
    bool operator==(const Self& other) const { return Equals<T>(other); } \
    template <class> \
    static const RecordType& Describe() \
    { \
        _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"") \
        static const RecordType type \
            = DescribeRecord<Self>(RecordName, {VELTARO_FOR_EACH(VELTARO_MEMBER_ENTRY, __VA_ARGS__)}); \
        _Pragma("GCC diagnostic pop") \
        return type; \
    }

#define VELTARO_MEMBER(Name, Type, ...) \
private: \
    static constexpr MemberOptions Name##Options = [] { \
        using namespace MemberOption; \
        return Combine({__VA_ARGS__}); \
    }(); \
    using Name##Storage = Stored<Type, Name##Options.flags>; \
    Name##Storage _value##Name{}; \
public: \
    using Name##Enum = EnumOnly<Type>; \
    const Name##Storage& Name() const { return _value##Name; } \
    template <bool settable = !Name##Options.Has(MemberOptions::NotSettable)> \
        requires settable \
    Self& Set##Name(Name##Storage value) \
    { \
        _value##Name = std::move(value); \
        return *this; \
    }
// clang-format on

#define VELTARO_MEMBER_ENTRY(Name, ...) {#Name, &TypeOf<Name##Storage>, offsetof(Self, _value##Name), Name##Options},

#define VELTARO_MEMBER_PARAMETER(Name, Type, ...) VELTARO_IF_ARGUMENT(__VA_ARGS__)(, Name##Storage given##Name = {})

#define VELTARO_MEMBER_INITIALIZATION(Name, Type, ...)                                                                 \
    VELTARO_IF_ARGUMENT(__VA_ARGS__)                                                                                   \
    (static_assert(!Name##Options.Has(MemberOptions::NotArgument), "Put that option first.");                          \
        Require(given##Name, Name##Options, #Name, RecordName); _value##Name = std::move(given##Name);)

#define VELTARO_IF_ARGUMENT(first, ...) VELTARO_SECOND(VELTARO_NO_ARGUMENT_##first, VELTARO_KEEP)
#define VELTARO_KEEP(...) __VA_ARGS__
#define VELTARO_NO_ARGUMENT_ReadOnly ~, VELTARO_NOTHING
#define VELTARO_NO_ARGUMENT_SetterOnly ~, VELTARO_NOTHING
#define VELTARO_NO_ARGUMENT_Local ~, VELTARO_NOTHING
