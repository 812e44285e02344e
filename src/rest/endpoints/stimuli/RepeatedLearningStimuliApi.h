#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/RepeatedLearningAuthoring.h"
#include "rest/records/paradigms/RepeatedLearning.h"

namespace Quorvane::Veltaro::Api {

class RepeatedLearningStimuliApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1ParadigmsRepeatedLearningByIdDelete, Delete, "/api/v1/paradigms/repeated-learning/{id}",
        NoResult, (Path, int, id))
    VELTARO_OPERATION(ApiV1ParadigmsRepeatedLearningByIdPut, Put, "/api/v1/paradigms/repeated-learning/{id}",
        RepeatedLearningStimulusResponse, (Path, int, id), (Body, UpsertRepeatedLearningStimulusRequest, request))
    VELTARO_OPERATION_WITH((.accept = "image/jpeg"), ApiV1ParadigmsRepeatedLearningByStimulusIdImagesByImageTypeGet,
        Get, "/api/v1/paradigms/repeated-learning/{stimulusId}/images/{imageType}", NoResult, (Path, int, stimulusId),
        (Path, QString, imageType), (Query, QString, imageSize))
    VELTARO_OPERATION(ApiV1ParadigmsRepeatedLearningByStimulusIdImagesByImageTypePost, Post,
        "/api/v1/paradigms/repeated-learning/{stimulusId}/images/{imageType}", NoResult, (Path, int, stimulusId),
        (Path, QString, imageType), (RequiredFile, Stream, image))
    VELTARO_OPERATION(ApiV1ParadigmsRepeatedLearningByStimulusIdImagesByImageTypePut, Put,
        "/api/v1/paradigms/repeated-learning/{stimulusId}/images/{imageType}", NoResult, (Path, int, stimulusId),
        (Path, QString, imageType), (RequiredFile, Stream, image))
    VELTARO_OPERATION(ApiV1ParadigmsRepeatedLearningByStimulusIdImagesSwapPost, Post,
        "/api/v1/paradigms/repeated-learning/{stimulusId}/images/swap", NoResult, (Path, int, stimulusId))
    VELTARO_OPERATION(ApiV1ParadigmsRepeatedLearningGet, Get, "/api/v1/paradigms/repeated-learning",
        List<RepeatedLearningStimulusResponse>)
    VELTARO_OPERATION(ApiV1ParadigmsRepeatedLearningPost, Post, "/api/v1/paradigms/repeated-learning",
        RepeatedLearningStimulusResponse, (Body, UpsertRepeatedLearningStimulusRequest, request))
};

}
