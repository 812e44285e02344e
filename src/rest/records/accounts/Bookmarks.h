#pragma once

#include "rest/records/core/Record.h"

namespace Quorvane::Veltaro::Api {

VELTARO_RECORD(BookmarkResponse, (Topic, QString))

VELTARO_RECORD(CreateBookmarkRequest, (Topic, QString))

}
