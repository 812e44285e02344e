/*
 * Declares the REST calls that create, read, change and delete a study contact.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/studies/Studies.h"
#include "rest/records/studies/StudyAdministration.h"

namespace Quorvane::Veltaro::Api {

class StudyContactApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* Delete returns a StudyContactResponse just as the other three calls do, unlike the delete in
       StudiesApi. Post is the call without an id in its path. */
    VELTARO_OPERATION(
        ApiV1StudiesContactByIdDelete, Delete, "/api/v1/studies/contact/{id}", StudyContactResponse, (Path, int, id))
    VELTARO_OPERATION(
        ApiV1StudiesContactByIdGet, Get, "/api/v1/studies/contact/{id}", StudyContactResponse, (Path, int, id))
    VELTARO_OPERATION(ApiV1StudiesContactByIdPut, Put, "/api/v1/studies/contact/{id}", StudyContactResponse,
        (Path, int, id), (Body, ModifyStudyContactRequest, request))
    VELTARO_OPERATION(ApiV1StudiesContactPost, Post, "/api/v1/studies/contact", StudyContactResponse,
        (Body, CreateStudyContactRequest, request))
};

}
