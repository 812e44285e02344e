#pragma once

#include "host/values/Texture.h"
#include "host/values/Vector.h"
#include "ui/framework/Namespace.h"

#include <QVariant>

#include <vector>

namespace Quorvane::SveldLayout {

using ValueArguments = QVariantList;

/// The values set on a content, in the order in which their names were first set.
using ValueOverrides = std::vector<std::pair<QString, ValueArguments>>;

/// One value name with its arguments.
struct MethodArgumentOverrides {
    QString Identifier;
    ValueArguments Parameters;
};

/// The type under which Qt's meta-object system knows a T.
template <class T>
using ArgumentType = std::conditional_t<std::same_as<T, Color>, QColor,
    std::conditional_t<std::same_as<T, Vector2>, QPointF,
        std::conditional_t<std::same_as<std::decay_t<const T>, const char*>, QString, T>>>;

template <class T>
QVariant ToArgument(const T& value)
{
    if constexpr (std::is_null_pointer_v<T>)
        return {};
    else
        return QVariant::fromValue<ArgumentType<T>>(value);
}

}
