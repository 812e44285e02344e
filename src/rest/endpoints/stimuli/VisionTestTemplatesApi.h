#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/VisionTestAuthoring.h"

namespace Quorvane::Veltaro::Api {

class VisionTestTemplatesApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1ParadigmsVisionTestTemplatesStimuliSetsByIdDelete, Delete,
        "/api/v1/paradigms/vision-test/templates/stimuli-sets/{id}", NoResult, (Path, int, id))
    VELTARO_OPERATION(ApiV1ParadigmsVisionTestTemplatesStimuliSetsByIdGet, Get,
        "/api/v1/paradigms/vision-test/templates/stimuli-sets/{id}", VisionTestStimuliSetTemplateResponse,
        (Path, int, id))
    VELTARO_OPERATION(ApiV1ParadigmsVisionTestTemplatesStimuliSetsByIdPut, Put,
        "/api/v1/paradigms/vision-test/templates/stimuli-sets/{id}", VisionTestStimuliSetTemplateResponse,
        (Path, int, id), (Body, UpsertVisionTestStimuliSetTemplateRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsVisionTestTemplatesStimuliSetsGet, Get,
        "/api/v1/paradigms/vision-test/templates/stimuli-sets", List<VisionTestStimuliSetTemplateResponse>)
    VELTARO_OPERATION(ApiV1ParadigmsVisionTestTemplatesStimuliSetsPost, Post,
        "/api/v1/paradigms/vision-test/templates/stimuli-sets", VisionTestStimuliSetTemplateResponse,
        (Body, UpsertVisionTestStimuliSetTemplateRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsVisionTestTemplatesStimuliSetsStudiesByStudyIdGet, Get,
        "/api/v1/paradigms/vision-test/templates/stimuli-sets/studies/{studyId}", VisionTestStimuliSetTemplateResponse,
        (Path, int, studyId))
};

}
