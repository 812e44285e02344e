#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Quorvane {

/// A Q_PROPERTY must spell the type `Quorvane::TextAnchors::TextAnchor`. Templates write `TextAnchor.UpperLeft`.
namespace TextAnchors {
Q_NAMESPACE
QML_NAMED_ELEMENT(TextAnchor)

/// Where content lies in a rectangle that is larger than it.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
Q_ENUM_NS(TextAnchor)
}
using TextAnchors::TextAnchor;

/// The share of the spare room that lies left of the content (axis 0) or above it (axis 1): 0, 0.5 or 1.
constexpr float AlignmentOnAxis(TextAnchor anchor, int axis)
{
    const int index = static_cast<int>(anchor);
    return 0.5f * static_cast<float>(axis == 0 ? index % 3 : index / 3);
}

}
