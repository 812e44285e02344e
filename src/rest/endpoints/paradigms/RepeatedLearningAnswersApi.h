/*
 * Posts one repeated-learning answer as the request body and declares a response record of the
 * same paradigm as the result.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/paradigms/RepeatedLearning.h"

namespace Quorvane::Veltaro::Api {

class RepeatedLearningAnswersApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1AnswersParadigmsRepeatedLearningPost, Post, "/api/v1/answers/paradigms/repeated-learning",
        RepeatedLearningAnswerResponse, (Body, SaveRepeatedLearningAnswerRequest, request))
};

}
