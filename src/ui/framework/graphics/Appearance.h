#pragma once

#include "ui/framework/Namespace.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Quorvane::SveldUi {

namespace Appearance {
Q_NAMESPACE
QML_ELEMENT

/// A gradient runs from the main colour, at the left or the top, to the second colour.
enum class ColorMode { Color, HorizontalGradient, VerticalGradient };
Q_ENUM_NS(ColorMode)

/// How a material is blended with what lies behind it.
enum class MaterialEffect { Normal, Additive, LinearDodge, Multiply, Overlay };
Q_ENUM_NS(MaterialEffect)
}

using Appearance::ColorMode;
using Appearance::MaterialEffect;

}
