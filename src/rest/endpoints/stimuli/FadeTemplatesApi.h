#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/FadeAuthoring.h"

namespace Quorvane::Veltaro::Api {

class FadeTemplatesApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1ParadigmsFadeTemplatesStimuliSetsByIdDelete, Delete,
        "/api/v1/paradigms/fade/templates/stimuli-sets/{id}", NoResult, (Path, int, id))
    VELTARO_OPERATION(ApiV1ParadigmsFadeTemplatesStimuliSetsByIdGet, Get,
        "/api/v1/paradigms/fade/templates/stimuli-sets/{id}", FadeStimuliSetTemplateResponse, (Path, int, id))
    VELTARO_OPERATION(ApiV1ParadigmsFadeTemplatesStimuliSetsByIdPut, Put,
        "/api/v1/paradigms/fade/templates/stimuli-sets/{id}", FadeStimuliSetTemplateResponse, (Path, int, id),
        (Body, UpsertFadeStimuliSetTemplateRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsFadeTemplatesStimuliSetsByPhaseStudiesByStudyIdGet, Get,
        "/api/v1/paradigms/fade/templates/stimuli-sets/{phase}/studies/{studyId}", FadeStimuliSetTemplateResponse,
        (Path, int, studyId), (Path, QString, phase))
    VELTARO_OPERATION(ApiV1ParadigmsFadeTemplatesStimuliSetsGet, Get, "/api/v1/paradigms/fade/templates/stimuli-sets",
        List<FadeStimuliSetTemplateResponse>)
    VELTARO_OPERATION(ApiV1ParadigmsFadeTemplatesStimuliSetsPost, Post, "/api/v1/paradigms/fade/templates/stimuli-sets",
        FadeStimuliSetTemplateResponse, (Body, UpsertFadeStimuliSetTemplateRequest, request))
};

}
