#pragma once

#include "foundation/Namespace.h"

namespace Quorvane::Utilities {

/// A pair that cannot be changed.
template <class TA, class TB>
struct Tuple {
    const TA A;
    const TB B;
};

}
