#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/sessions/StaticSteps.h"

namespace Quorvane::Veltaro::Api {

class StaticStepsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1StaticStepsAssignmentsByAssignmentIdGet, Get,
        "/api/v1/static-steps/assignments/{assignmentId}", List<StaticStepResponse>, (Path, int, assignmentId),
        (Query, bool, localized))
    VELTARO_OPERATION(ApiV1StaticStepsAssignmentsByAssignmentIdPost, Post,
        "/api/v1/static-steps/assignments/{assignmentId}", StaticStepResponse, (Path, int, assignmentId),
        (Body, UpsertStaticStepRequest, request))
    VELTARO_OPERATION(
        ApiV1StaticStepsByStepIdDelete, Delete, "/api/v1/static-steps/{stepId}", NoResult, (Path, int, stepId))
    VELTARO_OPERATION(ApiV1StaticStepsByStepIdGet, Get, "/api/v1/static-steps/{stepId}", StaticStepResponse,
        (Path, int, stepId), (Query, bool, localized))
    VELTARO_OPERATION(ApiV1StaticStepsByStepIdLocalizationsGet, Get, "/api/v1/static-steps/{stepId}/localizations",
        List<StepLocalizationDto>, (Path, int, stepId))
    VELTARO_OPERATION(ApiV1StaticStepsByStepIdPut, Put, "/api/v1/static-steps/{stepId}", StaticStepResponse,
        (Path, int, stepId), (Body, UpsertStaticStepRequest, request))
};

}
