#pragma once

#include "foundation/Namespace.h"

// Every header of this library includes this, so that the floors above use its names without a prefix.
namespace Quorvane {
namespace SveldUi {
}
namespace SveldLayout {
}
using namespace SveldUi;
using namespace SveldLayout;
}
