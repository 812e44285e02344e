/*
 * Creates and reads repeated-learning stimuli sets. The creation bodies are the pattern-separation
 * records, so the authoring header of that paradigm is needed, while the responses use
 * repeated-learning types. A caller can therefore build the same body for both paradigms, and the
 * URL decides which one receives it.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/PatternSeparationAuthoring.h"
#include "rest/records/paradigms/RepeatedLearning.h"
#include "rest/records/shared/StimuliSetsListItemResponse.h"

namespace Quorvane::Veltaro::Api {

class RepeatedLearningStimuliSetsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* Assignment 5 and template 9 end the path in assignments/5/from-template/9. The template id
       appears only in the URL of this call; the direct create has none. */
    VELTARO_OPERATION(ApiV1ParadigmsRepeatedLearningStimuliSetsAssignmentsByAssignmentIdFromTemplateByTemplateIdPost,
        Post, "/api/v1/paradigms/repeated-learning/stimuli-sets/assignments/{assignmentId}/from-template/{templateId}",
        RepeatedLearningStimuliSetResponse, (Path, int, assignmentId), (Path, int, templateId),
        (Body, CreatePSStimuliSetFromTemplateRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsRepeatedLearningStimuliSetsAssignmentsByAssignmentIdGet, Get,
        "/api/v1/paradigms/repeated-learning/stimuli-sets/assignments/{assignmentId}",
        List<StimuliSetsListItemResponse>, (Path, int, assignmentId))
    VELTARO_OPERATION(ApiV1ParadigmsRepeatedLearningStimuliSetsAssignmentsByAssignmentIdPost, Post,
        "/api/v1/paradigms/repeated-learning/stimuli-sets/assignments/{assignmentId}",
        RepeatedLearningStimuliSetResponse, (Path, int, assignmentId), (Body, CreatePSStimuliSetRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsRepeatedLearningStimuliSetsByIdGet, Get,
        "/api/v1/paradigms/repeated-learning/stimuli-sets/{id}", RepeatedLearningStimuliSetResponse, (Path, int, id))
};

}
