#pragma once

#include "ui/framework/Namespace.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Quorvane::SveldUi {

/// Templates write `FittingMode.StayInBounds`.
namespace FittingModes {
Q_NAMESPACE
QML_NAMED_ELEMENT(FittingMode)

/// How a text finds its font size: as authored, shrunk where that does not fit, or as large as fits.
enum class FittingMode { SizerOnly, StayInBounds, BestFit };
Q_ENUM_NS(FittingMode)
}
using FittingModes::FittingMode;

}
