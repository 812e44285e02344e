#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/paradigms/RepeatedLearning.h"

namespace Quorvane::Veltaro::Api {

/// Written by hand beside the generated groups, and so without their old ways to the default headers.
class RepeatedLearningVectorApi : public ApiGroupBase {
public:
    using ApiGroupBase::ApiGroupBase;

    VELTARO_OPERATION_WITH((.hasYield = false, .returnsData = false),
        ApiV1ParadigmsRepeatedLearningVectorByAssignmentIdGet, Get,
        "/api/v1/paradigms/repeated-learning/vector/assignments/{assignmentId}", List<RepeatedLearningVectorResponse>,
        (Path, int, assignmentId))
};

}
