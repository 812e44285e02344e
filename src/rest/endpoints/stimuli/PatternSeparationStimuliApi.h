#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/PatternSeparationAuthoring.h"
#include "rest/records/paradigms/PatternSeparation.h"

namespace Quorvane::Veltaro::Api {

class PatternSeparationStimuliApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1ParadigmsPatternSeparationByIdDelete, Delete, "/api/v1/paradigms/pattern-separation/{id}",
        NoResult, (Path, int, id))
    VELTARO_OPERATION(ApiV1ParadigmsPatternSeparationByIdPut, Put, "/api/v1/paradigms/pattern-separation/{id}",
        PatternSeparationStimulusResponse, (Path, int, id), (Body, UpsertPatternSeparationStimulusRequest, request))
    VELTARO_OPERATION_WITH((.accept = "image/jpeg"), ApiV1ParadigmsPatternSeparationByStimulusIdImagesByImageTypeGet,
        Get, "/api/v1/paradigms/pattern-separation/{stimulusId}/images/{imageType}", NoResult, (Path, int, stimulusId),
        (Path, QString, imageType), (Query, QString, imageSize))
    VELTARO_OPERATION(ApiV1ParadigmsPatternSeparationByStimulusIdImagesByImageTypePost, Post,
        "/api/v1/paradigms/pattern-separation/{stimulusId}/images/{imageType}", NoResult, (Path, int, stimulusId),
        (Path, QString, imageType), (RequiredFile, Stream, image))
    VELTARO_OPERATION(ApiV1ParadigmsPatternSeparationByStimulusIdImagesByImageTypePut, Put,
        "/api/v1/paradigms/pattern-separation/{stimulusId}/images/{imageType}", NoResult, (Path, int, stimulusId),
        (Path, QString, imageType), (RequiredFile, Stream, image))
    VELTARO_OPERATION(ApiV1ParadigmsPatternSeparationByStimulusIdImagesSwapPost, Post,
        "/api/v1/paradigms/pattern-separation/{stimulusId}/images/swap", NoResult, (Path, int, stimulusId))
    VELTARO_OPERATION(ApiV1ParadigmsPatternSeparationGet, Get, "/api/v1/paradigms/pattern-separation",
        List<PatternSeparationStimulusResponse>)
    VELTARO_OPERATION(ApiV1ParadigmsPatternSeparationPost, Post, "/api/v1/paradigms/pattern-separation",
        PatternSeparationStimulusResponse, (Body, UpsertPatternSeparationStimulusRequest, request))
};

}
