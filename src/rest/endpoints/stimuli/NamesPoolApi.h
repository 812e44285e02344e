#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/FaceNameAuthoring.h"

namespace Quorvane::Veltaro::Api {

class NamesPoolApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1ParadigmsFaceNameNamesPoolByIdDelete, Delete, "/api/v1/paradigms/face-name/names-pool/{id}",
        NoResult, (Path, int, id))
    VELTARO_OPERATION(ApiV1ParadigmsFaceNameNamesPoolByIdGet, Get, "/api/v1/paradigms/face-name/names-pool/{id}",
        NamesPoolItemResponse, (Path, int, id))
    VELTARO_OPERATION(ApiV1ParadigmsFaceNameNamesPoolByIdPut, Put, "/api/v1/paradigms/face-name/names-pool/{id}",
        NamesPoolItemResponse, (Path, int, id), (Body, UpsertNamesPoolItemRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsFaceNameNamesPoolGet, Get, "/api/v1/paradigms/face-name/names-pool",
        List<NamesPoolItemResponse>, (Query, QString, namePrefix), (Query, QString, age), (Query, QString, sex),
        (Query, QString, languageCode))
    VELTARO_OPERATION(ApiV1ParadigmsFaceNameNamesPoolPost, Post, "/api/v1/paradigms/face-name/names-pool",
        NamesPoolItemResponse, (Body, UpsertNamesPoolItemRequest, request))
};

}
