#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/paradigms/RepeatedLearning.h"

namespace Quorvane::Veltaro::Api {

class RepeatedLearningVectorApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION_WITH((.hasYield = false, .returnsData = false),
        ApiV1ParadigmsRepeatedLearningVectorByAssignmentIdGet, Get,
        "/api/v1/paradigms/repeated-learning/vector/assignments/{assignmentId}", List<RepeatedLearningVectorResponse>,
        (Path, int, assignmentId))
};

}
