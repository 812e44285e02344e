/*
 * Compares, hashes and prints values through untyped pointers, guided by their ValueType tables.
 * Records, lists and optionals are taken apart by recursion, and what remains goes through
 * WithSimpleType and Load, which restore the C++ type. RecordType's constructor prepares the
 * member orders beforehand: inEquality steers comparing and hashing, inJson steers JSON, and
 * members keeps the declared order for text.
 */
#include "rest/records/core/ValueType.h"

#include "host/core/Exception.h"
#include "host/values/Format.h"

#include <QHash>

#include <algorithm>
#include <cstring>

namespace Quorvane::Veltaro::Api {
namespace {

using Kind = ValueType::Kind;

/// Calls `use` with a null pointer to the C++ type of a simple value. An enumeration counts as its number.
auto WithSimpleType(Kind kind, auto use)
{
    // The pointer only carries the type and must not be read. The default serves Int and Enum, so
    // callers have to deal with records, lists and optionals first.
    switch (kind) {
    case Kind::Text:
        return use(static_cast<const QString*>(nullptr));
    case Kind::Float:
        return use(static_cast<const float*>(nullptr));
    case Kind::Double:
        return use(static_cast<const double*>(nullptr));
    case Kind::Bool:
        return use(static_cast<const bool*>(nullptr));
    case Kind::Date:
        return use(static_cast<const DateTimeOffset*>(nullptr));
    case Kind::Id:
        return use(static_cast<const Guid*>(nullptr));
    case Kind::Untyped:
        return use(static_cast<const JsonValue*>(nullptr));
    default:
        return use(static_cast<const int*>(nullptr));
    }
}

template <class T>
T Load(const void* value)
{
    if constexpr (std::same_as<T, int>)
        return NumberAt(value);
    else
        return *static_cast<const T*>(value);
}

bool IsEnum(const Member& member)
{
    // Looks through an optional, but a list of enumeration values does not count.
    return (member.type->kind == Kind::Optional ? member.type->element : member.type)->kind == Kind::Enum;
}

bool IsAbsent(const ValueType& type, const void* value)
{
    return type.kind == Kind::Optional && type.size(value) == 0;
}

void MoveToFront(List<Member>& members, const char* names)
{
    auto front = members.begin();
    // Each name found moves to the end of the front part, and the rest keep their order. With
    // members A B C D and the names "D B", the first pass gives D A B C and the second D B A C.
    for (const QByteArray& name : QByteArray(names).split(' '))
        front = std::stable_partition(front, members.end(), [&](const Member& each) { return name == each.name; });
}

int Combine(int hash, int next)
{
    // Unsigned arithmetic wraps around on overflow, which would be undefined for int.
    return static_cast<int>(static_cast<unsigned>(hash) * 59 + static_cast<unsigned>(next));
}

}

RecordType::RecordType(const char* name, List<Member> all, const char* firstInJson, const char* firstInHash)
    : name(name)
    , members(std::move(all))
    , inEquality(members)
{
    // The list was copied from `members`, not from `all`, which has been moved from by then.
    std::erase_if(inEquality, [](const Member& member) { return member.options.Has(MemberOptions::NotInEquality); });
    MoveToFront(inEquality, firstInHash);

    List<Member> written = members;
    std::erase_if(written, [](const Member& member) { return member.options.Has(MemberOptions::NotInJson); });
    // Must run before MoveToFront, so that members named in firstInJson come even before the
    // enumerations.
    std::ranges::stable_partition(written, IsEnum);
    MoveToFront(written, firstInJson);
    for (const Member& member : written) {
        std::string key = member.options.key ? member.options.key : member.name;
        // Nickname becomes nickname, while a key given as an option, such as "$type", stays as it
        // is.
        if (!member.options.key)
            key.front() = QChar::fromLatin1(key.front()).toLower().toLatin1();
        inJson.push_back({std::move(key), member});
    }
}

int NumberAt(const void* value)
{
    int number = 0;
    // Copies the bytes because the object may be an enumeration and not an int; it must be at
    // least as large as an int.
    std::memcpy(&number, value, sizeof number);
    return number;
}

bool ValuesEqual(const ValueType& type, const void* left, const void* right)
{
    if (type.record) {
        return std::ranges::all_of(type.record().inEquality,
            [&](const Member& member) { return ValuesEqual(*member.type, member.In(left), member.In(right)); });
    }
    // Covers optionals too: two absent ones are equal, and an absent one differs from one holding
    // 0 because the sizes are 0 and 1.
    if (type.element) {
        bool equal = type.size(left) == type.size(right);
        for (size_t index = 0; equal && index < type.size(left); ++index)
            equal = ValuesEqual(*type.element, type.at(left, index), type.at(right, index));
        return equal;
    }
    return WithSimpleType(type.kind, [&]<class T>(const T*) {
        // A record must equal itself, also when it holds not-a-number.
        if constexpr (std::floating_point<T>)
            return Load<T>(left) == Load<T>(right) || (std::isnan(Load<T>(left)) && std::isnan(Load<T>(right)));
        else
            return Load<T>(left) == Load<T>(right);
    });
}

// Absent members are skipped, so a record whose only present member is the int 1 gives 41 * 59 + 1
// = 2420, whichever member that is. Such records share a hash although ValuesEqual tells them
// apart. Members outside equality must stay out here as well, or equal records could hash
// differently.
int HashValue(const ValueType& type, const void* value)
{
    int hash = 41;
    if (type.record) {
        for (const Member& member : type.record().inEquality) {
            if (!IsAbsent(*member.type, member.In(value)))
                hash = Combine(hash, HashValue(*member.type, member.In(value)));
        }
        return hash;
    }
    // Reached for an absent list element, which counts as 0 and so still affects the hash of its
    // list.
    if (type.kind == Kind::Optional)
        return IsAbsent(type, value) ? 0 : HashValue(*type.element, type.at(value, 0));
    if (type.kind == Kind::List) {
        for (size_t index = 0; index < type.size(value); ++index)
            hash = Combine(hash, HashValue(*type.element, type.at(value, index)));
        return hash;
    }
    return WithSimpleType(type.kind, [&]<class T>(const T*) {
        if constexpr (std::integral<T>)
            return static_cast<int>(Load<T>(value));
        else if constexpr (std::same_as<T, DateTimeOffset>)
            return static_cast<int>(qHash(Load<T>(value).UtcTicks()));
        else
            return static_cast<int>(qHash(ToText(Load<T>(value))));
    });
}

QString ValueToString(const ValueType& type, const void* value)
{
    switch (type.kind) {
    case Kind::Record: {
        QString text = Format("class {0} {{\n", type.record().name);
        for (const Member& member : type.record().members) {
            if (member.options.Has(MemberOptions::NotInText))
                continue;
            // An absent secret prints as empty, so the text still shows whether one was given.
            const bool masked =
                member.options.Has(MemberOptions::IsSecret) && !IsAbsent(*member.type, member.In(value));
            text += Format("  {0}: {1}\n", member.options.label ? member.options.label : member.name,
                masked ? "***" : ValueToString(*member.type, member.In(value)));
        }
        return text + "}\n";
    }
    case Kind::Optional:
        return IsAbsent(type, value) ? QString() : ValueToString(*type.element, type.at(value, 0));
    case Kind::List:
        // Names the element's record type at most; the elements themselves are not printed.
        return type.element->record ? Format("List<{0}>", type.element->record().name) : "List";
    case Kind::Enum:
        return type.enumeration().NameOf(NumberAt(value));
    default:
        return WithSimpleType(type.kind, [&]<class T>(const T*) { return ToText(Load<T>(value)); });
    }
}

void RefuseAbsent(const char* member, const char* record)
{
    // For example "Nickname is a required property for ChangeNicknameRequest and cannot be null".
    throw Exception(Format("{0} is a required property for {1} and cannot be null", member, record));
}

}
