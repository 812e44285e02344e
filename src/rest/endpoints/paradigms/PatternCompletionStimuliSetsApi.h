/*
 * Creates and reads pattern-completion stimuli sets. New sets are made under an assignment, with
 * or without a template, and each way has its own request record but the same response type.
 * Listing by assignment gives the shared list item record, so the full set has to be fetched by
 * its id.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/PatternCompletionAuthoring.h"
#include "rest/records/paradigms/PatternCompletion.h"
#include "rest/records/shared/StimuliSetsListItemResponse.h"

namespace Quorvane::Veltaro::Api {

class PatternCompletionStimuliSetsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* Assignment 12 and template 4 give the path end assignments/12/from-template/4. The two ids
       are both int, so swapping them would still compile. */
    VELTARO_OPERATION(ApiV1ParadigmsPatternCompletionStimuliSetsAssignmentsByAssignmentIdFromTemplateByTemplateIdPost,
        Post, "/api/v1/paradigms/pattern-completion/stimuli-sets/assignments/{assignmentId}/from-template/{templateId}",
        PatternCompletionStimuliSetResponse, (Path, int, assignmentId), (Path, int, templateId),
        (Body, CreatePCStimuliSetFromTemplateRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsPatternCompletionStimuliSetsAssignmentsByAssignmentIdGet, Get,
        "/api/v1/paradigms/pattern-completion/stimuli-sets/assignments/{assignmentId}",
        List<StimuliSetsListItemResponse>, (Path, int, assignmentId))
    VELTARO_OPERATION(ApiV1ParadigmsPatternCompletionStimuliSetsAssignmentsByAssignmentIdPost, Post,
        "/api/v1/paradigms/pattern-completion/stimuli-sets/assignments/{assignmentId}",
        PatternCompletionStimuliSetResponse, (Path, int, assignmentId), (Body, CreatePCStimuliSetRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsPatternCompletionStimuliSetsByIdGet, Get,
        "/api/v1/paradigms/pattern-completion/stimuli-sets/{id}", PatternCompletionStimuliSetResponse, (Path, int, id))
};

}
