#pragma once

#include "host/core/Enum.h"

namespace Quorvane::Veltaro::Api {

/// Which backend to talk to. AutoDetect is development in a debug build, otherwise production.
VELTARO_ENUM(ApiEnvironment, AutoDetect, Development, Production, Testing)

}
