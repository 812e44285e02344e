#pragma once

#include "foundation/events/BaseArgs.h"

namespace Quorvane::Veltaro {

/// Information pages and pauses.
VELTARO_ENUM(StaticStepEvents, InformationRequested, ShortPauseRequested, LongPauseRequested)

}
