/*
 * Posts one pattern-separation answer as the request body, with no ids in the URL, and declares an
 * answer response as the result.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/paradigms/PatternSeparation.h"

namespace Quorvane::Veltaro::Api {

class PatternSeparationAnswersApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1AnswersParadigmsPatternSeparationPost, Post, "/api/v1/answers/paradigms/pattern-separation",
        PatternSeparationAnswerResponse, (Body, SavePatternSeparationAnswerRequest, request))
};

}
