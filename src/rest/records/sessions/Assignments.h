/*
 * Describes an assignment as three lists of steps: questions, paradigms and static pages. Since
 * the lists are split by kind, they do not show how the kinds follow one another; the `Order` of a
 * step carries its position. A question step may also depend on an earlier choice.
 */
#pragma once

#include "rest/records/core/Record.h"
#include "rest/records/questions/Questions.h"
#include "rest/records/shared/Enums.h"
#include "rest/records/shared/Shapes.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

VELTARO_RECORD(ParadigmStepResponse,
    (Id, int),
    (ParadigmType, Enums::Paradigm),
    (Order, int))

VELTARO_RECORD(QuestionStepDescriptionResponse,
    (Id, int),
    (QuestionId, int),
    (QuestionType, Enums::QuestionType),
    (Order, int),
    (Dependency, MultipleChoiceDependencyViewModel))

VELTARO_RECORD(StaticStepInfoResponse,
    (Id, int),
    (StepType, Enums::StaticStepType),
    (Order, int))

VELTARO_RECORD(AssignmentStepsResponse,
    (QuestionSteps, List<QuestionStepDescriptionResponse>),
    (ParadigmSteps, List<ParadigmStepResponse>),
    (StaticSteps, List<StaticStepInfoResponse>),
    (Id, int),
    (Title, QString),
    (ScheduleId, int),
    VELTARO_PLAN_MEMBERS,
    (Category, Enums::Category))

}
