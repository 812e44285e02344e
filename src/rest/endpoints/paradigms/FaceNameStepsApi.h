/*
 * Creates and reads the steps of the face-name paradigm. Steps are created for one assignment
 * together with one stimuli set, and can then be read as that assignment's list or singly by step
 * id.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/FaceNameAuthoring.h"
#include "rest/records/paradigms/FaceName.h"

namespace Quorvane::Veltaro::Api {

class FaceNameStepsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* Each Path argument has the same name as a placeholder in the URL, so rename both together. */
    VELTARO_OPERATION(ApiV1ParadigmsFaceNameStepsAssignmentsByAssignmentIdGet, Get,
        "/api/v1/paradigms/face-name/steps/assignments/{assignmentId}", List<FaceNameStepResponse>,
        (Path, int, assignmentId))
    VELTARO_OPERATION(ApiV1ParadigmsFaceNameStepsAssignmentsByAssignmentIdStimuliSetsByStimuliSetIdPost, Post,
        "/api/v1/paradigms/face-name/steps/assignments/{assignmentId}/stimuli-sets/{stimuliSetId}",
        List<FaceNameStepResponse>, (Path, int, assignmentId), (Path, int, stimuliSetId),
        (Body, CreateFaceNameStepsRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsFaceNameStepsByIdGet, Get, "/api/v1/paradigms/face-name/steps/{id}",
        FaceNameStepResponse, (Path, int, id))
};

}
