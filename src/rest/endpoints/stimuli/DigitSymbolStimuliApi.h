#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/DigitSymbolAuthoring.h"
#include "rest/records/paradigms/DigitSymbol.h"

namespace Quorvane::Veltaro::Api {

class DigitSymbolStimuliApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(
        ApiV1ParadigmsDigitSymbolByIdDelete, Delete, "/api/v1/paradigms/digit-symbol/{id}", NoResult, (Path, int, id))
    VELTARO_OPERATION(ApiV1ParadigmsDigitSymbolByIdGet, Get, "/api/v1/paradigms/digit-symbol/{id}",
        DigitSymbolStimulusResponse, (Path, int, id))
    VELTARO_OPERATION(ApiV1ParadigmsDigitSymbolByIdPut, Put, "/api/v1/paradigms/digit-symbol/{id}",
        DigitSymbolStimulusResponse, (Path, int, id), (Body, UpsertDigitSymbolStimulusRequest, request))
    VELTARO_OPERATION(
        ApiV1ParadigmsDigitSymbolGet, Get, "/api/v1/paradigms/digit-symbol", List<DigitSymbolStimulusResponse>)
    VELTARO_OPERATION(ApiV1ParadigmsDigitSymbolPost, Post, "/api/v1/paradigms/digit-symbol",
        DigitSymbolStimulusResponse, (Body, UpsertDigitSymbolStimulusRequest, request))
};

}
