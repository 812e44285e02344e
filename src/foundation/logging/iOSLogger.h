#pragma once

#include "foundation/Namespace.h"

#include <QString>

/// The hook of a native logger. None of the platforms we build for has one.
namespace Quorvane::Utilities::iOSLogger {

inline void Print(const QString&) { }

}
