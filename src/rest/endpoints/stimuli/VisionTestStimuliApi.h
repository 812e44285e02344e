#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/VisionTestAuthoring.h"
#include "rest/records/paradigms/VisionTest.h"

namespace Quorvane::Veltaro::Api {

class VisionTestStimuliApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(
        ApiV1ParadigmsVisionTestByIdDelete, Delete, "/api/v1/paradigms/vision-test/{id}", NoResult, (Path, int, id))
    VELTARO_OPERATION(ApiV1ParadigmsVisionTestByIdPut, Put, "/api/v1/paradigms/vision-test/{id}",
        VisionTestStimulusResponse, (Path, int, id), (Body, UpsertVisionTestStimulusRequest, request))
    VELTARO_OPERATION_WITH((.accept = "image/jpeg"), ApiV1ParadigmsVisionTestByStimulusIdImagesByImageTypeGet, Get,
        "/api/v1/paradigms/vision-test/{stimulusId}/images/{imageType}", NoResult, (Path, int, stimulusId),
        (Path, QString, imageType), (Query, QString, imageSize))
    VELTARO_OPERATION(ApiV1ParadigmsVisionTestByStimulusIdImagesByImageTypePost, Post,
        "/api/v1/paradigms/vision-test/{stimulusId}/images/{imageType}", NoResult, (Path, int, stimulusId),
        (Path, QString, imageType), (RequiredFile, Stream, image))
    VELTARO_OPERATION(ApiV1ParadigmsVisionTestByStimulusIdImagesByImageTypePut, Put,
        "/api/v1/paradigms/vision-test/{stimulusId}/images/{imageType}", NoResult, (Path, int, stimulusId),
        (Path, QString, imageType), (RequiredFile, Stream, image))
    VELTARO_OPERATION(
        ApiV1ParadigmsVisionTestGet, Get, "/api/v1/paradigms/vision-test", List<VisionTestStimulusResponse>)
    VELTARO_OPERATION(ApiV1ParadigmsVisionTestPost, Post, "/api/v1/paradigms/vision-test", VisionTestStimulusResponse,
        (Body, CreateVisionTestStimulusRequest, request))
};

}
