/*
 * Creates vision test steps for an assignment and stimuli set, and reads one step by id. This
 * group has no call that lists steps by assignment, so a caller needs the ids from the creation
 * response to read steps singly.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/VisionTestAuthoring.h"
#include "rest/records/paradigms/VisionTest.h"

namespace Quorvane::Veltaro::Api {

class VisionTestStepsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1ParadigmsVisionTestStepsAssignmentsByAssignmentIdStimuliSetsByStimuliSetIdPost, Post,
        "/api/v1/paradigms/vision-test/steps/assignments/{assignmentId}/stimuli-sets/{stimuliSetId}",
        List<VisionTestStepResponse>, (Path, int, assignmentId), (Path, int, stimuliSetId),
        (Body, CreateVisionTestStepsRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsVisionTestStepsByIdGet, Get, "/api/v1/paradigms/vision-test/steps/{id}",
        VisionTestStepResponse, (Path, int, id))
};

}
