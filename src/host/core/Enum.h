#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace Quorvane {

/// The names and numbers of an enumeration, in declared order.
class EnumInfo {
public:
    struct Member {
        QString name;
        int value;
    };

    /// `members` is the enumerator list as written, with decimal literals: "A, B = 5, C".
    EnumInfo(const char* name, const char* members);

    const QString& Name() const { return _name; }
    const std::vector<Member>& Members() const { return _members; }
    bool IsDefined(int value) const;

    /// The number as text when no member has it.
    QString NameOf(int value) const;
    std::optional<int> ValueOf(QStringView name, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) const;

private:
    QString _name;
    std::vector<Member> _members;
};

#define VELTARO_ENUM_WITH(linkage, Name, ...)                                                                          \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] linkage const ::Quorvane::EnumInfo& DescribeEnum(Name)                                            \
    {                                                                                                                  \
        static const ::Quorvane::EnumInfo info(#Name, #__VA_ARGS__);                                                   \
        return info;                                                                                                   \
    }

/// Declares an `enum class` that knows its members' names: VELTARO_ENUM(Size, Small = 1, Large)
#define VELTARO_ENUM(Name, ...) VELTARO_ENUM_WITH(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define VELTARO_NESTED_ENUM(Name, ...) VELTARO_ENUM_WITH(friend, Name, __VA_ARGS__)

template <class T>
concept NamedEnum = requires(T value)
{
    DescribeEnum(value);
};

template <NamedEnum T>
QString EnumName(T value)
{
    return DescribeEnum(value).NameOf(static_cast<int>(value));
}

template <NamedEnum T>
std::optional<T> ParseEnum(QStringView name, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive)
{
    const auto value = DescribeEnum(T{}).ValueOf(name, sensitivity);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

template <NamedEnum T>
std::vector<T> EnumValues()
{
    std::vector<T> values;
    for (const auto& member : DescribeEnum(T{}).Members())
        values.push_back(static_cast<T>(member.value));
    return values;
}

}
