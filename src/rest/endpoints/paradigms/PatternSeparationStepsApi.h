/*
 * Creates and reads the steps of the pattern-separation paradigm. The body used to create them is
 * also the one the repeated-learning steps are created with, so changing that record affects both
 * paradigms, while the step response belongs to this one.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/PatternSeparationAuthoring.h"
#include "rest/records/paradigms/PatternSeparation.h"

namespace Quorvane::Veltaro::Api {

class PatternSeparationStepsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* With assignmentId 12 the path ends in steps/assignments/12, whereas the read by id ends in
       steps/12. */
    VELTARO_OPERATION(ApiV1ParadigmsPatternSeparationStepsAssignmentsByAssignmentIdGet, Get,
        "/api/v1/paradigms/pattern-separation/steps/assignments/{assignmentId}", List<PatternSeparationStepResponse>,
        (Path, int, assignmentId))
    VELTARO_OPERATION(ApiV1ParadigmsPatternSeparationStepsAssignmentsByAssignmentIdStimuliSetsByStimuliSetIdPost, Post,
        "/api/v1/paradigms/pattern-separation/steps/assignments/{assignmentId}/stimuli-sets/{stimuliSetId}",
        List<PatternSeparationStepResponse>, (Path, int, assignmentId), (Path, int, stimuliSetId),
        (Body, CreatePSStepsRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsPatternSeparationStepsByIdGet, Get,
        "/api/v1/paradigms/pattern-separation/steps/{id}", PatternSeparationStepResponse, (Path, int, id))
};

}
