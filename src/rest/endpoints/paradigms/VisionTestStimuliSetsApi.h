/*
 * Creates vision test stimuli sets from a template and reads them back, as an assignment's list or
 * singly by id. In this group the template call is the one way to create a set, so a template id
 * is always required.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/VisionTestAuthoring.h"
#include "rest/records/paradigms/VisionTest.h"
#include "rest/records/shared/StimuliSetsListItemResponse.h"

namespace Quorvane::Veltaro::Api {

class VisionTestStimuliSetsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* With assignment 5 and template 9 the path ends in assignments/5/from-template/9. */
    VELTARO_OPERATION(ApiV1ParadigmsVisionTestStimuliSetsAssignmentsByAssignmentIdFromTemplateByTemplateIdPost, Post,
        "/api/v1/paradigms/vision-test/stimuli-sets/assignments/{assignmentId}/from-template/{templateId}",
        VisionTestStimuliSetResponse, (Path, int, assignmentId), (Path, int, templateId),
        (Body, CreateVisionTestStimuliSetFromTemplateRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsVisionTestStimuliSetsAssignmentsByAssignmentIdGet, Get,
        "/api/v1/paradigms/vision-test/stimuli-sets/assignments/{assignmentId}", List<StimuliSetsListItemResponse>,
        (Path, int, assignmentId))
    VELTARO_OPERATION(ApiV1ParadigmsVisionTestStimuliSetsByIdGet, Get,
        "/api/v1/paradigms/vision-test/stimuli-sets/{id}", VisionTestStimuliSetResponse, (Path, int, id))
};

}
