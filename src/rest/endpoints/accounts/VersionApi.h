/*
 * Asks the backend for its VersionOptions, with a single Get that takes no parameters.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/accounts/VersionOptions.h"

namespace Quorvane::Veltaro::Api {

class VersionApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1VersionGet, Get, "/api/v1/Version", VersionOptions)
};

}
