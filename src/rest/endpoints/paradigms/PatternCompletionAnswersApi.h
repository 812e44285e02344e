/*
 * Posts one pattern-completion answer as the request body, with no ids in the URL, and declares an
 * answer response as the result.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/paradigms/PatternCompletion.h"

namespace Quorvane::Veltaro::Api {

class PatternCompletionAnswersApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1AnswersParadigmsPatternCompletionPost, Post, "/api/v1/answers/paradigms/pattern-completion",
        PatternCompletionAnswerResponse, (Body, SavePatternCompletionAnswerRequest, request))
};

}
