/*
 * Creates and reads stimuli sets for the fade learning phase. Unlike the fade steps, these sets
 * have request and response records of their own for each phase, so a learning set is not typed
 * like a retrieval set. Only the list for an assignment uses a record common to both.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/FadeAuthoring.h"
#include "rest/records/paradigms/Fade.h"
#include "rest/records/shared/StimuliSetsListItemResponse.h"

namespace Quorvane::Veltaro::Api {

class FadeLearningStimuliSetsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* Assignment 7 and template 3 give the path end assignments/7/from-template/3, and the body is
       sent besides both ids. */
    VELTARO_OPERATION(ApiV1ParadigmsFadeLearningStimuliSetsAssignmentsByAssignmentIdFromTemplateByTemplateIdPost, Post,
        "/api/v1/paradigms/fade/learning/stimuli-sets/assignments/{assignmentId}/from-template/{templateId}",
        LearningFadeStimuliSetResponse, (Path, int, assignmentId), (Path, int, templateId),
        (Body, CreateLearningFadeStimuliSetFromTemplateRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsFadeLearningStimuliSetsAssignmentsByAssignmentIdGet, Get,
        "/api/v1/paradigms/fade/learning/stimuli-sets/assignments/{assignmentId}", List<StimuliSetsListItemResponse>,
        (Path, int, assignmentId))
    VELTARO_OPERATION(ApiV1ParadigmsFadeLearningStimuliSetsAssignmentsByAssignmentIdPost, Post,
        "/api/v1/paradigms/fade/learning/stimuli-sets/assignments/{assignmentId}", LearningFadeStimuliSetResponse,
        (Path, int, assignmentId), (Body, CreateLearningFadeStimuliSetRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsFadeLearningStimuliSetsByIdGet, Get,
        "/api/v1/paradigms/fade/learning/stimuli-sets/{id}", LearningFadeStimuliSetResponse, (Path, int, id))
};

}
