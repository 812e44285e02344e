#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/FaceNameAuthoring.h"

namespace Quorvane::Veltaro::Api {

class FaceNameTemplatesApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1ParadigmsFaceNameTemplatesStimuliSetsByIdDelete, Delete,
        "/api/v1/paradigms/face-name/templates/stimuli-sets/{id}", NoResult, (Path, int, id))
    VELTARO_OPERATION(ApiV1ParadigmsFaceNameTemplatesStimuliSetsByIdGet, Get,
        "/api/v1/paradigms/face-name/templates/stimuli-sets/{id}", FaceNameStimuliSetTemplateResponse, (Path, int, id))
    VELTARO_OPERATION(ApiV1ParadigmsFaceNameTemplatesStimuliSetsByIdPut, Put,
        "/api/v1/paradigms/face-name/templates/stimuli-sets/{id}", FaceNameStimuliSetTemplateResponse, (Path, int, id),
        (Body, UpsertFaceNameStimuliSetTemplateRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsFaceNameTemplatesStimuliSetsGet, Get,
        "/api/v1/paradigms/face-name/templates/stimuli-sets", List<FaceNameStimuliSetTemplateResponse>)
    VELTARO_OPERATION(ApiV1ParadigmsFaceNameTemplatesStimuliSetsPost, Post,
        "/api/v1/paradigms/face-name/templates/stimuli-sets", FaceNameStimuliSetTemplateResponse,
        (Body, UpsertFaceNameStimuliSetTemplateRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsFaceNameTemplatesStimuliSetsStudiesByStudyIdGet, Get,
        "/api/v1/paradigms/face-name/templates/stimuli-sets/studies/{studyId}", FaceNameStimuliSetTemplateResponse,
        (Path, int, studyId))
};

}
