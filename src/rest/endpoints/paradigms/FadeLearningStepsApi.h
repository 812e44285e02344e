/*
 * Creates and reads the steps of the fade learning phase. The step records are the same ones the
 * retrieval phase uses, so only the learning segment of the URL tells which phase a call
 * addresses.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/FadeAuthoring.h"
#include "rest/records/paradigms/Fade.h"

namespace Quorvane::Veltaro::Api {

class FadeLearningStepsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* Reading by assignment and creating both yield a list, while reading by step id yields one
       record. */
    VELTARO_OPERATION(ApiV1ParadigmsFadeLearningStepsAssignmentsByAssignmentIdGet, Get,
        "/api/v1/paradigms/fade/learning/steps/assignments/{assignmentId}", List<FadeStepResponse>,
        (Path, int, assignmentId))
    VELTARO_OPERATION(ApiV1ParadigmsFadeLearningStepsAssignmentsByAssignmentIdStimuliSetsByStimuliSetIdPost, Post,
        "/api/v1/paradigms/fade/learning/steps/assignments/{assignmentId}/stimuli-sets/{stimuliSetId}",
        List<FadeStepResponse>, (Path, int, assignmentId), (Path, int, stimuliSetId),
        (Body, CreateFadeStepsRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsFadeLearningStepsByIdGet, Get, "/api/v1/paradigms/fade/learning/steps/{id}",
        FadeStepResponse, (Path, int, id))
};

}
