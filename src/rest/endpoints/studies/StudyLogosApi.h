/*
 * Declares the REST calls for the logos of a study, with images sent as streams.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/studies/Studies.h"

namespace Quorvane::Veltaro::Api {

class StudyLogosApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* Listing and adding go by the study's id, while reading, replacing and deleting go by the
       logo's own id, so the two must not be mixed up. The read asks for raw bytes and has no typed
       result. */
    VELTARO_OPERATION(ApiV1StudiesByStudyIdLogosGet, Get, "/api/v1/studies/{studyId}/logos", List<StudyLogoResponse>,
        (Path, int, studyId))
    VELTARO_OPERATION(ApiV1StudiesByStudyIdLogosPost, Post, "/api/v1/studies/{studyId}/logos", StudyLogoResponse,
        (Path, int, studyId), (RequiredFile, Stream, image))
    VELTARO_OPERATION(
        ApiV1StudiesLogosByIdDelete, Delete, "/api/v1/studies/logos/{id}", StudyLogoResponse, (Path, int, id))
    VELTARO_OPERATION_WITH((.accept = "application/octet-stream"), ApiV1StudiesLogosByIdGet, Get,
        "/api/v1/studies/logos/{id}", NoResult, (Path, int, id))
    VELTARO_OPERATION(ApiV1StudiesLogosByIdPut, Put, "/api/v1/studies/logos/{id}", StudyLogoResponse, (Path, int, id),
        (RequiredFile, Stream, image))
};

}
