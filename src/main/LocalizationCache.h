#pragma once

#include "host/core/Owner.h"
#include "host/frames/Routine.h"

/// "loca.csv" in the data folder: the last table of translations that the backend sent.
namespace Quorvane::Veltaro::LocalizationCache {

/// Ends with the newest table in use that can be had: the backend's, else the cached one, else the built-in one.
/// `meanwhile` runs once the request has been sent, and before its reply is handled.
Routine UpdateLocalizationRoutine(const Action& meanwhile = {});

}
