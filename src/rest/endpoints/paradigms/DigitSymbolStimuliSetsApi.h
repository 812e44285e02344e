/*
 * Creates a digit-symbol stimuli set for an assignment from a template, lists an assignment's sets
 * and reads one set by id. The list has its own item type, so a DigitSymbolStimuliSetResponse
 * comes only from creating or reading one set.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/DigitSymbolAuthoring.h"
#include "rest/records/paradigms/DigitSymbol.h"
#include "rest/records/shared/StimuliSetsListItemResponse.h"

namespace Quorvane::Veltaro::Api {

class DigitSymbolStimuliSetsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* Both path values are int, so swapping them still compiles. Assignment 3 and template 8 give
       ".../assignments/3/from-template/8". */
    VELTARO_OPERATION(ApiV1ParadigmsDigitSymbolStimuliSetsAssignmentsByAssignmentIdFromTemplateByTemplateIdPost, Post,
        "/api/v1/paradigms/digit-symbol/stimuli-sets/assignments/{assignmentId}/from-template/{templateId}",
        DigitSymbolStimuliSetResponse, (Path, int, assignmentId), (Path, int, templateId),
        (Body, CreateDigitSymbolStimuliSetFromTemplateRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsDigitSymbolStimuliSetsAssignmentsByAssignmentIdGet, Get,
        "/api/v1/paradigms/digit-symbol/stimuli-sets/assignments/{assignmentId}", List<StimuliSetsListItemResponse>,
        (Path, int, assignmentId))
    VELTARO_OPERATION(ApiV1ParadigmsDigitSymbolStimuliSetsByIdGet, Get,
        "/api/v1/paradigms/digit-symbol/stimuli-sets/{id}", DigitSymbolStimuliSetResponse, (Path, int, id))
};

}
