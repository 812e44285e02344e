#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/PatternCompletionAuthoring.h"

namespace Quorvane::Veltaro::Api {

class PatternCompletionTemplatesApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1ParadigmsPatternCompletionTemplatesStimuliSetsByIdDelete, Delete,
        "/api/v1/paradigms/pattern-completion/templates/stimuli-sets/{id}", NoResult, (Path, int, id))
    VELTARO_OPERATION(ApiV1ParadigmsPatternCompletionTemplatesStimuliSetsByIdGet, Get,
        "/api/v1/paradigms/pattern-completion/templates/stimuli-sets/{id}", PatternCompletionStimuliSetTemplateResponse,
        (Path, int, id))
    VELTARO_OPERATION(ApiV1ParadigmsPatternCompletionTemplatesStimuliSetsByIdPut, Put,
        "/api/v1/paradigms/pattern-completion/templates/stimuli-sets/{id}", PatternCompletionStimuliSetTemplateResponse,
        (Path, int, id), (Body, UpsertPatternCompletionStimuliSetTemplateRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsPatternCompletionTemplatesStimuliSetsGet, Get,
        "/api/v1/paradigms/pattern-completion/templates/stimuli-sets",
        List<PatternCompletionStimuliSetTemplateResponse>)
    VELTARO_OPERATION(ApiV1ParadigmsPatternCompletionTemplatesStimuliSetsPost, Post,
        "/api/v1/paradigms/pattern-completion/templates/stimuli-sets", PatternCompletionStimuliSetTemplateResponse,
        (Body, UpsertPatternCompletionStimuliSetTemplateRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsPatternCompletionTemplatesStimuliSetsStudiesByStudyIdGet, Get,
        "/api/v1/paradigms/pattern-completion/templates/stimuli-sets/studies/{studyId}",
        PatternCompletionStimuliSetTemplateResponse, (Path, int, studyId))
};

}
