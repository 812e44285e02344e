#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/AssignmentAuthoring.h"
#include "rest/records/sessions/Assignments.h"

namespace Quorvane::Veltaro::Api {

class AssignmentsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1AssignmentsByIdDelete, Delete, "/api/v1/Assignments/{id}", NoResult, (Path, int, id))
    VELTARO_OPERATION(
        ApiV1AssignmentsByIdGet, Get, "/api/v1/Assignments/{id}", AssignmentStepsResponse, (Path, int, id))
    VELTARO_OPERATION(ApiV1AssignmentsByIdPut, Put, "/api/v1/Assignments/{id}", AssignmentResponse, (Path, int, id),
        (Body, UpdateAssignmentRequest, request))
    VELTARO_OPERATION(
        ApiV1AssignmentsPost, Post, "/api/v1/Assignments", AssignmentResponse, (Body, CreateAssignmentRequest, request))
    VELTARO_OPERATION(ApiV1AssignmentsSchedulesByScheduleIdGet, Get, "/api/v1/Assignments/schedules/{scheduleId}",
        List<AssignmentStepsResponse>, (Path, int, scheduleId))
};

}
