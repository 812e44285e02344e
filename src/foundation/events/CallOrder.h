#pragma once

#include "foundation/Namespace.h"

#include <limits>

/// Handlers with a lower number run earlier. Any other number will do as well.
namespace Quorvane::Utilities::CallOrder {

constexpr int FIRST = std::numeric_limits<int>::min();
constexpr int EARLY = -1;
constexpr int DEFAULT = 0;
constexpr int LATE = 1;
constexpr int LAST = std::numeric_limits<int>::max();

}
