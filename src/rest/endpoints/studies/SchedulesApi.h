/*
 * Declares the one REST call that lists the schedules of a study, with the study's id in the path.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/studies/StudyAdministration.h"

namespace Quorvane::Veltaro::Api {

class SchedulesApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1SchedulesStudyByStudyIdGet, Get, "/api/v1/Schedules/study/{studyId}",
        List<ScheduleListItemResponse>, (Path, int, studyId))
};

}
