/*
 * Declares the REST calls that list, read, add and change the settings of one study.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/studies/StudyAdministration.h"

namespace Quorvane::Veltaro::Api {

class StudySettingsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* A single setting is addressed by two path parameters, the study's int id and a text code,
       each matching its braces by name. Post goes to the study's path without a code, and Get on
       that same path returns the whole list. */
    VELTARO_OPERATION(ApiV1SettingsStudiesByStudyIdByCodeGet, Get, "/api/v1/settings/studies/{studyId}/{code}",
        StudySettingEntryResponse, (Path, int, studyId), (Path, QString, code))
    VELTARO_OPERATION(ApiV1SettingsStudiesByStudyIdByCodePut, Put, "/api/v1/settings/studies/{studyId}/{code}",
        StudySettingEntryResponse, (Path, int, studyId), (Path, QString, code),
        (Body, UpdateSettingEntryRequest, request))
    VELTARO_OPERATION(ApiV1SettingsStudiesByStudyIdGet, Get, "/api/v1/settings/studies/{studyId}",
        List<StudySettingEntryResponse>, (Path, int, studyId))
    VELTARO_OPERATION(ApiV1SettingsStudiesByStudyIdPost, Post, "/api/v1/settings/studies/{studyId}",
        StudySettingEntryResponse, (Path, int, studyId), (Body, CreateSettingEntryRequest, request))
};

}
