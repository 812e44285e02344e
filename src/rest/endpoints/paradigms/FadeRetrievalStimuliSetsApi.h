/*
 * Creates and reads stimuli sets for the fade retrieval phase, using retrieval records for the
 * bodies and for single sets. A set can be created directly for an assignment or from a template,
 * and both ways declare the same response type, so callers can treat the results alike.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/FadeAuthoring.h"
#include "rest/records/paradigms/Fade.h"
#include "rest/records/shared/StimuliSetsListItemResponse.h"

namespace Quorvane::Veltaro::Api {

class FadeRetrievalStimuliSetsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* The list and the direct create further down share one URL and differ by verb, Get against
       Post, so a change to that path must be made in both. */
    VELTARO_OPERATION(ApiV1ParadigmsFadeRetrievalStimuliSetsAssignmentsByAssignmentIdFromTemplateByTemplateIdPost, Post,
        "/api/v1/paradigms/fade/retrieval/stimuli-sets/assignments/{assignmentId}/from-template/{templateId}",
        RetrievalFadeStimuliSetResponse, (Path, int, assignmentId), (Path, int, templateId),
        (Body, CreateRetrievalFadeStimuliSetFromTemplateRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsFadeRetrievalStimuliSetsAssignmentsByAssignmentIdGet, Get,
        "/api/v1/paradigms/fade/retrieval/stimuli-sets/assignments/{assignmentId}", List<StimuliSetsListItemResponse>,
        (Path, int, assignmentId))
    VELTARO_OPERATION(ApiV1ParadigmsFadeRetrievalStimuliSetsAssignmentsByAssignmentIdPost, Post,
        "/api/v1/paradigms/fade/retrieval/stimuli-sets/assignments/{assignmentId}", RetrievalFadeStimuliSetResponse,
        (Path, int, assignmentId), (Body, CreateRetrievalFadeStimuliSetRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsFadeRetrievalStimuliSetsByIdGet, Get,
        "/api/v1/paradigms/fade/retrieval/stimuli-sets/{id}", RetrievalFadeStimuliSetResponse, (Path, int, id))
};

}
