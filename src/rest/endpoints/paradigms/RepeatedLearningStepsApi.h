/*
 * Creates and reads the steps of the repeated-learning paradigm. There is no creation record of
 * its own: the body is the pattern-separation one, which is why that authoring header is included
 * here. Responses do have their own type.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/PatternSeparationAuthoring.h"
#include "rest/records/paradigms/RepeatedLearning.h"

namespace Quorvane::Veltaro::Api {

class RepeatedLearningStepsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* The int given here is an assignment id, not a step id; only the last call in this group
       takes the latter. */
    VELTARO_OPERATION(ApiV1ParadigmsRepeatedLearningStepsAssignmentsByAssignmentIdGet, Get,
        "/api/v1/paradigms/repeated-learning/steps/assignments/{assignmentId}", List<RepeatedLearningStepResponse>,
        (Path, int, assignmentId))
    VELTARO_OPERATION(ApiV1ParadigmsRepeatedLearningStepsAssignmentsByAssignmentIdStimuliSetsByStimuliSetIdPost, Post,
        "/api/v1/paradigms/repeated-learning/steps/assignments/{assignmentId}/stimuli-sets/{stimuliSetId}",
        List<RepeatedLearningStepResponse>, (Path, int, assignmentId), (Path, int, stimuliSetId),
        (Body, CreatePSStepsRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsRepeatedLearningStepsByIdGet, Get, "/api/v1/paradigms/repeated-learning/steps/{id}",
        RepeatedLearningStepResponse, (Path, int, id))
};

}
