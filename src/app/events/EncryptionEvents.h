#pragma once

#include "foundation/events/BaseArgs.h"

namespace Quorvane::Veltaro {

/// Failures that the key store reports.
VELTARO_ENUM(EncryptionEvents, EncryptionFailed, DecryptionFailed)

}
