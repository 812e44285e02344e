#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/PatternSeparationAuthoring.h"

namespace Quorvane::Veltaro::Api {

class PatternSeparationTemplatesApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1ParadigmsPatternSeparationTemplatesStimuliSetsByIdDelete, Delete,
        "/api/v1/paradigms/pattern-separation/templates/stimuli-sets/{id}", NoResult, (Path, int, id))
    VELTARO_OPERATION(ApiV1ParadigmsPatternSeparationTemplatesStimuliSetsByIdGet, Get,
        "/api/v1/paradigms/pattern-separation/templates/stimuli-sets/{id}", PatternSeparationStimuliSetTemplateResponse,
        (Path, int, id))
    VELTARO_OPERATION(ApiV1ParadigmsPatternSeparationTemplatesStimuliSetsByIdPut, Put,
        "/api/v1/paradigms/pattern-separation/templates/stimuli-sets/{id}", PatternSeparationStimuliSetTemplateResponse,
        (Path, int, id), (Body, UpsertPatternSeparationStimuliSetTemplateRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsPatternSeparationTemplatesStimuliSetsGet, Get,
        "/api/v1/paradigms/pattern-separation/templates/stimuli-sets",
        List<PatternSeparationStimuliSetTemplateResponse>)
    VELTARO_OPERATION(ApiV1ParadigmsPatternSeparationTemplatesStimuliSetsPost, Post,
        "/api/v1/paradigms/pattern-separation/templates/stimuli-sets", PatternSeparationStimuliSetTemplateResponse,
        (Body, UpsertPatternSeparationStimuliSetTemplateRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsPatternSeparationTemplatesStimuliSetsStudiesByStudyIdLevelsByLevelGet, Get,
        "/api/v1/paradigms/pattern-separation/templates/stimuli-sets/studies/{studyId}/levels/{level}",
        PatternSeparationStimuliSetTemplateResponse, (Path, int, studyId), (Path, QString, level))
};

}
