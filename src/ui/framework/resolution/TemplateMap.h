#pragma once

#include "host/core/Enum.h"
#include "host/values/Vector.h"
#include "ui/framework/Namespace.h"

#include <QVariant>

#include <vector>

namespace Quorvane::SveldUi {

/// What a template gave to a QVariant property, with script arrays and objects turned into lists and maps.
QVariant PlainValue(const QVariant& value);
/// A number, a point, "1,2" or [1, 2]. Raises FormatException unless there are `count` numbers, or one for all.
std::vector<float> ReadNumbers(const QVariant& value, int count);

/// Reads a `({ key: value })` of a template into fields. A key that is left out leaves its field alone.
class TemplateMap {
public:
    explicit TemplateMap(const QVariant& value)
        : _values(PlainValue(value).toMap())
    {
    }

    /// Invalid when the key is left out.
    QVariant Take(const QString& key) { return _values.take(key); }

    /// True when the key is there.
    template <class T>
    bool Read(const QString& key, T& field)
    {
        const QVariant value = Take(key);
        if (!value.isValid())
            return false;
        if constexpr (NamedEnum<T>) {
            field = static_cast<T>(ReadName(DescribeEnum(field), value.toString()));
        } else if constexpr (std::is_enum_v<T>) {
            field = static_cast<T>(ReadNumbers(value, 1)[0]);
        } else if constexpr (std::is_same_v<T, Vector2>) {
            const auto numbers = ReadNumbers(value, 2);
            field = {numbers[0], numbers[1]};
        } else {
            field = value.value<T>();
        }
        return true;
    }

    /// Raises FormatException for a key that nothing has read, which is a slip in the template.
    void Finish() const;

private:
    static int ReadName(const EnumInfo& type, const QString& name);

    QVariantMap _values;
};

}
