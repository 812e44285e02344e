/*
 * Creates and reads the steps of the pattern-completion paradigm. Creation ties an assignment to a
 * stimuli set through the URL and returns a list, since one request can stand for several steps; a
 * single step is read by its own id.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/PatternCompletionAuthoring.h"
#include "rest/records/paradigms/PatternCompletion.h"

namespace Quorvane::Veltaro::Api {

class PatternCompletionStepsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* The assignmentId placeholder is filled from the Path argument of the same name, so the two
       spellings must agree. */
    VELTARO_OPERATION(ApiV1ParadigmsPatternCompletionStepsAssignmentsByAssignmentIdGet, Get,
        "/api/v1/paradigms/pattern-completion/steps/assignments/{assignmentId}", List<PatternCompletionStepResponse>,
        (Path, int, assignmentId))
    VELTARO_OPERATION(ApiV1ParadigmsPatternCompletionStepsAssignmentsByAssignmentIdStimuliSetsByStimuliSetIdPost, Post,
        "/api/v1/paradigms/pattern-completion/steps/assignments/{assignmentId}/stimuli-sets/{stimuliSetId}",
        List<PatternCompletionStepResponse>, (Path, int, assignmentId), (Path, int, stimuliSetId),
        (Body, CreatePCStepsRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsPatternCompletionStepsByIdGet, Get,
        "/api/v1/paradigms/pattern-completion/steps/{id}", PatternCompletionStepResponse, (Path, int, id))
};

}
