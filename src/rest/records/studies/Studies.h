/*
 * Describes a study, its contact and its logo. StudyInfoResponse writes Api::SubjectsLimit in full
 * because its member of that name would otherwise clash with the type.
 */
#pragma once

#include "rest/records/core/Record.h"
#include "rest/records/shared/Shapes.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

// With ReadOnly on each member, it is filled by the JSON reader; StudyInfoResponse holds it as
// CreatedBy.
VELTARO_RECORD(StudyAuthor,
    (Id, int, ReadOnly),
    (UserName, QString, ReadOnly),
    (FirstName, QString, ReadOnly),
    (LastName, QString, ReadOnly))

VELTARO_RECORD(SubjectsLimit,
    (MaxSubjects, int, ReadOnly),
    (SubjectSlotsTaken, int, ReadOnly))

VELTARO_RECORD(StudyInfoResponse,
    (Id, int),
    (Code, QString),
    (CreatedBy, StudyAuthor),
    (CreatedOn, DateTimeOffset),
    (SubjectsLimit, Api::SubjectsLimit),
    (StudyDeletionAt, DateTimeOffset),
    (StudyEndedAt, DateTimeOffset),
    (StaticStimuliList, bool),
    VELTARO_STUDY_MEMBERS)

VELTARO_RECORD(StudyContactResponse,
    (StudyId, int),
    (FirstName, QString),
    (LastName, QString),
    (Degree, QString),
    (Institute, QString),
    (Email, QString),
    (PhoneNumber, QString))

VELTARO_RECORD(StudyLogoResponse,
    (Id, int),
    (ContentType, QString))

}
