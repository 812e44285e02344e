#pragma once

// Every header of this library includes this, so that the floors above use its names without a prefix.
namespace Quorvane {
namespace Utilities {
}
using namespace Utilities;
}
