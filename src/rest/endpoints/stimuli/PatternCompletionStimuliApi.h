#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/PatternCompletionAuthoring.h"
#include "rest/records/paradigms/PatternCompletion.h"

namespace Quorvane::Veltaro::Api {

class PatternCompletionStimuliApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1ParadigmsPatternCompletionByIdDelete, Delete, "/api/v1/paradigms/pattern-completion/{id}",
        NoResult, (Path, int, id))
    VELTARO_OPERATION(ApiV1ParadigmsPatternCompletionByIdPut, Put, "/api/v1/paradigms/pattern-completion/{id}",
        PatternCompletionStimulusResponse, (Path, int, id), (Body, UpsertPatternCompletionStimulusRequest, request))
    VELTARO_OPERATION_WITH((.accept = "image/png"), ApiV1ParadigmsPatternCompletionByStimulusIdObjectsByObjectTypeGet,
        Get, "/api/v1/paradigms/pattern-completion/{stimulusId}/objects/{objectType}", NoResult,
        (Path, int, stimulusId), (Path, QString, objectType), (Query, QString, imageSize))
    VELTARO_OPERATION(ApiV1ParadigmsPatternCompletionByStimulusIdObjectsByObjectTypePost, Post,
        "/api/v1/paradigms/pattern-completion/{stimulusId}/objects/{objectType}", NoResult, (Path, int, stimulusId),
        (Path, QString, objectType), (RequiredFile, Stream, image))
    VELTARO_OPERATION(ApiV1ParadigmsPatternCompletionByStimulusIdObjectsByObjectTypePut, Put,
        "/api/v1/paradigms/pattern-completion/{stimulusId}/objects/{objectType}", NoResult, (Path, int, stimulusId),
        (Path, QString, objectType), (RequiredFile, Stream, image))
    VELTARO_OPERATION_WITH((.accept = "image/jpeg"), ApiV1ParadigmsPatternCompletionByStimulusIdScenesBySceneTypeGet,
        Get, "/api/v1/paradigms/pattern-completion/{stimulusId}/scenes/{sceneType}", NoResult, (Path, int, stimulusId),
        (Path, QString, sceneType), (Query, QString, imageSize))
    VELTARO_OPERATION(ApiV1ParadigmsPatternCompletionByStimulusIdScenesBySceneTypePost, Post,
        "/api/v1/paradigms/pattern-completion/{stimulusId}/scenes/{sceneType}", NoResult, (Path, int, stimulusId),
        (Path, QString, sceneType), (RequiredFile, Stream, image))
    VELTARO_OPERATION(ApiV1ParadigmsPatternCompletionByStimulusIdScenesBySceneTypePut, Put,
        "/api/v1/paradigms/pattern-completion/{stimulusId}/scenes/{sceneType}", NoResult, (Path, int, stimulusId),
        (Path, QString, sceneType), (RequiredFile, Stream, image))
    VELTARO_OPERATION(ApiV1ParadigmsPatternCompletionGet, Get, "/api/v1/paradigms/pattern-completion",
        List<PatternCompletionStimulusResponse>)
    VELTARO_OPERATION(ApiV1ParadigmsPatternCompletionPost, Post, "/api/v1/paradigms/pattern-completion",
        PatternCompletionStimulusResponse, (Body, UpsertPatternCompletionStimulusRequest, request))
};

}
