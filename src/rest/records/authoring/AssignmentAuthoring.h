/*
 * Defines the records that create, update and return an assignment.
 */
#pragma once

#include "rest/records/core/Record.h"
#include "rest/records/shared/Enums.h"
#include "rest/records/shared/Shapes.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

// An update has no ScheduleId, so it cannot name another schedule. Requests use CategoryToAssign
// while the response uses Category, which is a separate type.
VELTARO_RECORD(CreateAssignmentRequest,
    (Title, QString),
    (ScheduleId, int),
    VELTARO_PLAN_MEMBERS,
    (Category, Enums::CategoryToAssign))

VELTARO_RECORD(UpdateAssignmentRequest,
    (Title, QString),
    VELTARO_PLAN_MEMBERS,
    (Category, Enums::CategoryToAssign))

VELTARO_RECORD(AssignmentResponse,
    (Id, int),
    (Title, QString),
    (ScheduleId, int),
    VELTARO_PLAN_MEMBERS,
    (Category, Enums::Category))

}
