/*
 * Posts vision test answers and, separately, a summary of the test. Saving an answer declares a
 * response record, while the summary is declared with NoResult, so callers get no record back from
 * it.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/paradigms/VisionTest.h"

namespace Quorvane::Veltaro::Api {

class VisionTestAnswersApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1AnswersParadigmsVisionTestPost, Post, "/api/v1/answers/paradigms/vision-test",
        VisionTestAnswerResponse, (Body, SaveVisionTestAnswerRequest, request))
    VELTARO_OPERATION(ApiV1AnswersParadigmsVisionTestSummaryPost, Post, "/api/v1/answers/paradigms/vision-test/summary",
        NoResult, (Body, VisionTestSummaryRequest, visionTestSummary))
};

}
