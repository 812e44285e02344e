#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/FadeAuthoring.h"
#include "rest/records/paradigms/Fade.h"

namespace Quorvane::Veltaro::Api {

class FadeStimuliApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1ParadigmsFadeByIdDelete, Delete, "/api/v1/paradigms/fade/{id}", NoResult, (Path, int, id))
    VELTARO_OPERATION_WITH((.accept = "image/jpeg"), ApiV1ParadigmsFadeByIdImageGet, Get,
        "/api/v1/paradigms/fade/{id}/image", NoResult, (Path, int, id), (Query, QString, imageSize))
    VELTARO_OPERATION(ApiV1ParadigmsFadeByIdImagePost, Post, "/api/v1/paradigms/fade/{id}/image", NoResult,
        (Path, int, id), (RequiredFile, Stream, image))
    VELTARO_OPERATION(ApiV1ParadigmsFadeByIdImagePut, Put, "/api/v1/paradigms/fade/{id}/image", NoResult,
        (Path, int, id), (RequiredFile, Stream, image))
    VELTARO_OPERATION(ApiV1ParadigmsFadeByStimulusIdPut, Put, "/api/v1/paradigms/fade/{stimulusId}",
        FadeStimulusResponse, (Path, int, stimulusId), (Body, ModifyFadeStimulusRequest, request))
    VELTARO_OPERATION(ApiV1ParadigmsFadeGet, Get, "/api/v1/paradigms/fade", FadeStimulusResponse)
    VELTARO_OPERATION(ApiV1ParadigmsFadePost, Post, "/api/v1/paradigms/fade", FadeStimulusResponse,
        (Body, CreateFadeStimulusRequest, request))
};

}
