/*
 * Defines the bookmark records, whose sole content is a topic.
 */
#pragma once

#include "rest/records/core/Record.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

VELTARO_RECORD(BookmarkResponse, (Topic, QString))

VELTARO_RECORD(CreateBookmarkRequest, (Topic, QString))

}
