#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/FaceNameAuthoring.h"

namespace Quorvane::Veltaro::Api {

class FaceNameStimuliApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(
        ApiV1ParadigmsFaceNameByIdDelete, Delete, "/api/v1/paradigms/face-name/{id}", NoResult, (Path, int, id))
    VELTARO_OPERATION(ApiV1ParadigmsFaceNameByIdPut, Put, "/api/v1/paradigms/face-name/{id}", FaceNameStimulusResponse,
        (Path, int, id), (Body, UpsertFaceNameStimulusRequest, request))
    VELTARO_OPERATION_WITH((.accept = "image/jpeg"), ApiV1ParadigmsFaceNameByStimulusIdImageGet, Get,
        "/api/v1/paradigms/face-name/{stimulusId}/image", NoResult, (Path, int, stimulusId),
        (Query, QString, imageSize))
    VELTARO_OPERATION(ApiV1ParadigmsFaceNameByStimulusIdImagePost, Post,
        "/api/v1/paradigms/face-name/{stimulusId}/image", NoResult, (Path, int, stimulusId),
        (RequiredFile, Stream, image))
    VELTARO_OPERATION(ApiV1ParadigmsFaceNameByStimulusIdImagePut, Put, "/api/v1/paradigms/face-name/{stimulusId}/image",
        NoResult, (Path, int, stimulusId), (RequiredFile, Stream, image))
    VELTARO_OPERATION(ApiV1ParadigmsFaceNameGet, Get, "/api/v1/paradigms/face-name", List<FaceNameStimulusResponse>)
    VELTARO_OPERATION(ApiV1ParadigmsFaceNamePost, Post, "/api/v1/paradigms/face-name", FaceNameStimulusResponse,
        (Body, UpsertFaceNameStimulusRequest, request))
};

}
