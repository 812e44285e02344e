/*
 * Creates, updates and deletes question steps. Steps that depend on a multiple-choice answer have
 * separate create and update calls with their own bodies, but declare the same step response as
 * plain ones.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/QuestionSteps.h"

namespace Quorvane::Veltaro::Api {

class QuestionStepsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* Deletion takes just the step id, with no separate path for steps that have a dependency.
       Creation takes no id in the URL; updating does. */
    VELTARO_OPERATION(
        ApiV1QuestionsStepsByStepIdDelete, Delete, "/api/v1/questions/steps/{stepId}", NoResult, (Path, int, stepId))
    VELTARO_OPERATION(ApiV1QuestionsStepsByStepIdPut, Put, "/api/v1/questions/steps/{stepId}", QuestionStepResponse,
        (Path, int, stepId), (Body, UpdateQuestionStepRequest, request))
    VELTARO_OPERATION(ApiV1QuestionsStepsDependencyMultipleChoiceByStepIdPut, Put,
        "/api/v1/questions/steps/dependency/multiple-choice/{stepId}", QuestionStepResponse, (Path, int, stepId),
        (Body, UpdateQuestionStepRequestMultipleChoiceDependencyViewModel, request))
    VELTARO_OPERATION(ApiV1QuestionsStepsDependencyMultipleChoicePost, Post,
        "/api/v1/questions/steps/dependency/multiple-choice", QuestionStepResponse,
        (Body, CreateQuestionStepRequestMultipleChoiceDependencyViewModel, request))
    VELTARO_OPERATION(ApiV1QuestionsStepsPost, Post, "/api/v1/questions/steps", QuestionStepResponse,
        (Body, CreateQuestionStepRequest, request))
};

}
