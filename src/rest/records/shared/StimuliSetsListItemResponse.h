/*
 * Carries just the id and the name of one entry.
 */
#pragma once

#include "rest/records/core/Record.h"

namespace Quorvane::Veltaro::Api {

VELTARO_RECORD(StimuliSetsListItemResponse, (Id, int), (Name, QString))

}
