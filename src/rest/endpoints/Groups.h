#pragma once

/// Every endpoint group that Swagger hands out.
// clang-format off
#define VELTARO_API_GROUPS(X) \
    X(VersionApi)
// clang-format on
