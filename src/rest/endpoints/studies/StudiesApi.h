/*
 * Declares the REST calls for the life of a study: create, read, change, end, delete, list the
 * deleted ones and resume one, as well as the two calls around its export file. The class adds no
 * state to ApiGroup, whose constructors it takes over.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/studies/Studies.h"
#include "rest/records/studies/StudyAdministration.h"

namespace Quorvane::Veltaro::Api {

class StudiesApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* Fixed segments such as /deleted and /end share the place of {id}, which stays unambiguous
       because ids are int. For an export, the isReady call returns a typed answer, whereas the
       download itself is declared with NoResult and so yields no typed value. */
    VELTARO_OPERATION(ApiV1StudiesByIdDelete, Delete, "/api/v1/Studies/{id}", NoResult, (Path, int, id))
    VELTARO_OPERATION(
        ApiV1StudiesByIdGet, Get, "/api/v1/Studies/{id}", StudyInfoResponse, (Path, int, id), (Query, bool, localized))
    VELTARO_OPERATION(ApiV1StudiesByIdPut, Put, "/api/v1/Studies/{id}", StudyInfoResponse, (Path, int, id),
        (Body, ModifyStudyRequest, request))
    VELTARO_OPERATION(ApiV1StudiesByStudyIdLocalizationsGet, Get, "/api/v1/Studies/{studyId}/localizations",
        List<StudyLocalizationDTO>, (Path, int, studyId))
    VELTARO_OPERATION(ApiV1StudiesDeletedGet, Get, "/api/v1/Studies/deleted", StudiesDeletedListResponse)
    VELTARO_OPERATION(ApiV1StudiesDeletedPut, Put, "/api/v1/Studies/deleted", NoResult,
        (Body, ResumeStudyRequest, resumeStudyRequest))
    VELTARO_OPERATION(ApiV1StudiesDownloadExportFileByIdGet, Get, "/api/v1/Studies/downloadExportFile/{id}", NoResult,
        (Path, int, id))
    VELTARO_OPERATION(ApiV1StudiesDownloadExportFileByIdIsReadyGet, Get,
        "/api/v1/Studies/downloadExportFile/{id}/isReady", StudyExportReadyResponse, (Path, int, id))
    VELTARO_OPERATION(ApiV1StudiesEndByIdDelete, Delete, "/api/v1/Studies/end/{id}", NoResult, (Path, int, id))
    VELTARO_OPERATION(
        ApiV1StudiesEndPost, Post, "/api/v1/Studies/end", NoResult, (Body, EndStudyRequest, endStudyRequest))
    VELTARO_OPERATION(ApiV1StudiesGet, Get, "/api/v1/Studies", StudiesListResponse)
    VELTARO_OPERATION(ApiV1StudiesPost, Post, "/api/v1/Studies", StudyInfoResponse, (Body, CreateStudyRequest, request))
};

}
