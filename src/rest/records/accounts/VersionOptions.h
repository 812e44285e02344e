/*
 * Defines one record pairing the current version with the minimum supported one.
 */
#pragma once

#include "rest/records/core/Record.h"

namespace Quorvane::Veltaro::Api {

VELTARO_RECORD(VersionOptions, (CurrentVersion, QString), (MinSupportedVersion, QString))

}
