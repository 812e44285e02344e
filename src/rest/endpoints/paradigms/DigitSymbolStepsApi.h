/*
 * Reads and creates the digit-symbol steps of an assignment, and reads a single step by its own
 * id.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/DigitSymbolAuthoring.h"
#include "rest/records/paradigms/DigitSymbol.h"

namespace Quorvane::Veltaro::Api {

class DigitSymbolStepsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* The Get and Post on an assignment share one route: Get returns a List, Post the one new
       step. The ids of assignments and steps are both int, so the compiler does not notice when
       one is passed for the other. */
    VELTARO_OPERATION(ApiV1ParadigmsDigitSymbolStepsAssignmentsByAssignmentIdGet, Get,
        "/api/v1/paradigms/digit-symbol/steps/assignments/{assignmentId}", List<DigitSymbolStepResponse>,
        (Path, int, assignmentId))
    VELTARO_OPERATION(ApiV1ParadigmsDigitSymbolStepsAssignmentsByAssignmentIdPost, Post,
        "/api/v1/paradigms/digit-symbol/steps/assignments/{assignmentId}", DigitSymbolStepResponse,
        (Path, int, assignmentId), (Body, CreateDigitSymbolStepRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsDigitSymbolStepsByIdGet, Get, "/api/v1/paradigms/digit-symbol/steps/{id}",
        DigitSymbolStepResponse, (Path, int, id))
};

}
