/*
 * Defines the records that place a question as a step in an assignment, with or without a
 * dependency on a multiple-choice answer.
 */
#pragma once

#include "rest/records/core/Record.h"
#include "rest/records/questions/Questions.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

// Updates leave out AssignmentId, so they cannot name another assignment. Dependency is required
// when creating the dependent kind but not when updating it, and the response has it in either
// case.
VELTARO_RECORD(CreateQuestionStepRequest,
    (AssignmentId, int),
    (QuestionId, int),
    (Order, int),
    (ShowDirectFeedback, bool))

VELTARO_RECORD(CreateQuestionStepRequestMultipleChoiceDependencyViewModel,
    (Dependency, MultipleChoiceDependencyViewModel, Required),
    (AssignmentId, int),
    (QuestionId, int),
    (Order, int),
    (ShowDirectFeedback, bool))

VELTARO_RECORD(UpdateQuestionStepRequest,
    (QuestionId, int),
    (Order, int),
    (ShowDirectFeedback, bool))

VELTARO_RECORD(UpdateQuestionStepRequestMultipleChoiceDependencyViewModel,
    (Dependency, MultipleChoiceDependencyViewModel),
    (QuestionId, int),
    (Order, int),
    (ShowDirectFeedback, bool))

VELTARO_RECORD(QuestionStepResponse,
    (Id, int),
    (AssignmentId, int),
    (QuestionId, int),
    (Order, int),
    (Dependency, MultipleChoiceDependencyViewModel))

}
