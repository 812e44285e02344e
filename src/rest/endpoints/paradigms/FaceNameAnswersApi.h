/*
 * Posts one face-name answer as the request body and declares an answer response record as the
 * result.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/paradigms/FaceName.h"

namespace Quorvane::Veltaro::Api {

class FaceNameAnswersApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1AnswersParadigmsFaceNamePost, Post, "/api/v1/answers/paradigms/face-name",
        FaceNameAnswerResponse, (Body, SaveFaceNameAnswerRequest, request))
};

}
