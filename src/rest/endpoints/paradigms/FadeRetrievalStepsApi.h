/*
 * Creates and reads the steps of the fade retrieval phase. Requests and responses use the same
 * records as the learning phase, so a change to either record reaches both groups, and the
 * retrieval segment of the URL is what separates them.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/FadeAuthoring.h"
#include "rest/records/paradigms/Fade.h"

namespace Quorvane::Veltaro::Api {

class FadeRetrievalStepsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* The assignment id alone selects the list; creating steps needs a stimuli set id as well. */
    VELTARO_OPERATION(ApiV1ParadigmsFadeRetrievalStepsAssignmentsByAssignmentIdGet, Get,
        "/api/v1/paradigms/fade/retrieval/steps/assignments/{assignmentId}", List<FadeStepResponse>,
        (Path, int, assignmentId))
    VELTARO_OPERATION(ApiV1ParadigmsFadeRetrievalStepsAssignmentsByAssignmentIdStimuliSetsByStimuliSetIdPost, Post,
        "/api/v1/paradigms/fade/retrieval/steps/assignments/{assignmentId}/stimuli-sets/{stimuliSetId}",
        List<FadeStepResponse>, (Path, int, assignmentId), (Path, int, stimuliSetId),
        (Body, CreateFadeStepsRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsFadeRetrievalStepsByIdGet, Get, "/api/v1/paradigms/fade/retrieval/steps/{id}",
        FadeStepResponse, (Path, int, id))
};

}
