/*
 * Creates and reads pattern-separation stimuli sets. Both creation bodies, direct and from a
 * template, are also used by the repeated-learning stimuli sets, so a field changed there changes
 * the requests of both paradigms. The single-set response is particular to this paradigm, and the
 * list item record is shared more widely.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/PatternSeparationAuthoring.h"
#include "rest/records/paradigms/PatternSeparation.h"
#include "rest/records/shared/StimuliSetsListItemResponse.h"

namespace Quorvane::Veltaro::Api {

class PatternSeparationStimuliSetsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* Both ids travel in the URL and the rest of the input in the body, so assignment 12 and
       template 4 end the path in assignments/12/from-template/4. */
    VELTARO_OPERATION(ApiV1ParadigmsPatternSeparationStimuliSetsAssignmentsByAssignmentIdFromTemplateByTemplateIdPost,
        Post, "/api/v1/paradigms/pattern-separation/stimuli-sets/assignments/{assignmentId}/from-template/{templateId}",
        PatternSeparationStimuliSetResponse, (Path, int, assignmentId), (Path, int, templateId),
        (Body, CreatePSStimuliSetFromTemplateRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsPatternSeparationStimuliSetsAssignmentsByAssignmentIdGet, Get,
        "/api/v1/paradigms/pattern-separation/stimuli-sets/assignments/{assignmentId}",
        List<StimuliSetsListItemResponse>, (Path, int, assignmentId))
    VELTARO_OPERATION(ApiV1ParadigmsPatternSeparationStimuliSetsAssignmentsByAssignmentIdPost, Post,
        "/api/v1/paradigms/pattern-separation/stimuli-sets/assignments/{assignmentId}",
        PatternSeparationStimuliSetResponse, (Path, int, assignmentId), (Body, CreatePSStimuliSetRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsPatternSeparationStimuliSetsByIdGet, Get,
        "/api/v1/paradigms/pattern-separation/stimuli-sets/{id}", PatternSeparationStimuliSetResponse, (Path, int, id))
};

}
