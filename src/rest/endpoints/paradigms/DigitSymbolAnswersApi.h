/*
 * Saves the answers of the digit-symbol paradigm, with one Post for the learning phase and one for
 * retrieval.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/paradigms/DigitSymbol.h"

namespace Quorvane::Veltaro::Api {

class DigitSymbolAnswersApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* Each takes a single request record but returns a List of answers, whose type differs between
       the two. */
    VELTARO_OPERATION(ApiV1AnswersParadigmsDigitSymbolLearningPost, Post,
        "/api/v1/answers/paradigms/digit-symbol/learning", List<DigitSymbolLearningAnswerResponse>,
        (Body, SaveDigitSymbolLearningAnswerRequest, request))
    VELTARO_OPERATION(ApiV1AnswersParadigmsDigitSymbolRetrievalPost, Post,
        "/api/v1/answers/paradigms/digit-symbol/retrieval", List<DigitSymbolRetrievalAnswerResponse>,
        (Body, SaveDigitSymbolRetrievalAnswerRequest, request))
};

}
