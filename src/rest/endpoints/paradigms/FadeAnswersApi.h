/*
 * Posts answers of the fade paradigm, with one call for the learning phase and one for retrieval.
 * Each phase has its own request and response records, so they cannot be interchanged.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/paradigms/Fade.h"

namespace Quorvane::Veltaro::Api {

class FadeAnswersApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1AnswersParadigmsFadeLearningPost, Post, "/api/v1/answers/paradigms/fade/learning",
        LearningFadeAnswerResponse, (Body, SaveLearningFadeAnswerRequest, request))
    VELTARO_OPERATION(ApiV1AnswersParadigmsFadeRetrievalPost, Post, "/api/v1/answers/paradigms/fade/retrieval",
        RetrievalFadeAnswerResponse, (Body, SaveRetrievalFadeAnswerRequest, request))
};

}
