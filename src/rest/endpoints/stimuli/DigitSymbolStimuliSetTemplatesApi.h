#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/DigitSymbolAuthoring.h"

namespace Quorvane::Veltaro::Api {

class DigitSymbolStimuliSetTemplatesApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1ParadigmsDigitSymbolTemplatesStimuliSetsByIdDelete, Delete,
        "/api/v1/paradigms/digit-symbol/templates/stimuli-sets/{id}", NoResult, (Path, int, id))
    VELTARO_OPERATION(ApiV1ParadigmsDigitSymbolTemplatesStimuliSetsByIdGet, Get,
        "/api/v1/paradigms/digit-symbol/templates/stimuli-sets/{id}", DigitSymbolStimuliSetTemplateResponse,
        (Path, int, id))
    VELTARO_OPERATION(ApiV1ParadigmsDigitSymbolTemplatesStimuliSetsByIdPut, Put,
        "/api/v1/paradigms/digit-symbol/templates/stimuli-sets/{id}", DigitSymbolStimuliSetTemplateResponse,
        (Path, int, id), (Body, UpsertDigitSymbolStimuliSetTemplateRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsDigitSymbolTemplatesStimuliSetsGet, Get,
        "/api/v1/paradigms/digit-symbol/templates/stimuli-sets", List<DigitSymbolStimuliSetTemplateResponse>)
    VELTARO_OPERATION(ApiV1ParadigmsDigitSymbolTemplatesStimuliSetsPost, Post,
        "/api/v1/paradigms/digit-symbol/templates/stimuli-sets", DigitSymbolStimuliSetTemplateResponse,
        (Body, UpsertDigitSymbolStimuliSetTemplateRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsDigitSymbolTemplatesStimuliSetsStudiesByStudyIdGet, Get,
        "/api/v1/paradigms/digit-symbol/templates/stimuli-sets/studies/{studyId}",
        DigitSymbolStimuliSetTemplateResponse, (Path, int, studyId))
};

}
