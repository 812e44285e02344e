/*
 * Creates and reads face-name stimuli sets. A set belongs to an assignment when it is created,
 * either from a full request body or from a template, and later reads of a single set need only
 * its own id. The list for an assignment uses a shared item record rather than the face-name
 * response.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/FaceNameAuthoring.h"
#include "rest/records/paradigms/FaceName.h"
#include "rest/records/shared/StimuliSetsListItemResponse.h"

namespace Quorvane::Veltaro::Api {

class FaceNameStimuliSetsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* The template call still takes a body besides its two ids. Assignment 7 and template 3 give
       the path end assignments/7/from-template/3. */
    VELTARO_OPERATION(ApiV1ParadigmsFaceNameStimuliSetsAssignmentsByAssignmentIdFromTemplateByTemplateIdPost, Post,
        "/api/v1/paradigms/face-name/stimuli-sets/assignments/{assignmentId}/from-template/{templateId}",
        FaceNameStimuliSetResponse, (Path, int, assignmentId), (Path, int, templateId),
        (Body, CreateFaceNameStimuliSetFromTemplateRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsFaceNameStimuliSetsAssignmentsByAssignmentIdGet, Get,
        "/api/v1/paradigms/face-name/stimuli-sets/assignments/{assignmentId}", List<StimuliSetsListItemResponse>,
        (Path, int, assignmentId))
    VELTARO_OPERATION(ApiV1ParadigmsFaceNameStimuliSetsAssignmentsByAssignmentIdPost, Post,
        "/api/v1/paradigms/face-name/stimuli-sets/assignments/{assignmentId}", FaceNameStimuliSetResponse,
        (Path, int, assignmentId), (Body, CreateFaceNameStimuliSetRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsFaceNameStimuliSetsByIdGet, Get, "/api/v1/paradigms/face-name/stimuli-sets/{id}",
        FaceNameStimuliSetResponse, (Path, int, id))
    VELTARO_OPERATION(ApiV1ParadigmsFaceNameStimuliSetsByIdWithNamesGet, Get,
        "/api/v1/paradigms/face-name/stimuli-sets/{id}/with-names", FaceNameStimuliSetWithNamesResponse,
        (Path, int, id))
};

}
