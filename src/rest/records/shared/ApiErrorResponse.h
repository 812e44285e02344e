/*
 * Nests errors with their named parameters, whose values are raw JSON and so need a type check
 * before use.
 */
#pragma once

#include "rest/records/core/Record.h"

namespace Quorvane::Veltaro::Api {

VELTARO_RECORD(ApiErrorParameter, (Name, QString), (Value, JsonValue))

VELTARO_RECORD(ApiError, (ErrorCode, QString), (ErrorDescription, QString), (ErrorParameters, List<ApiErrorParameter>))

/// The error body of every operation.
VELTARO_RECORD(ApiErrorResponse, (Errors, List<ApiError>))

}
