/*
 * Holds the records for creating, changing, listing, ending and deleting studies, with their
 * contacts and settings. The create and modify requests share their member runs, so a member added
 * to a run enters both. StaticStimuliList is in CreateStudyRequest but not in ModifyStudyRequest,
 * so it can be given on creation but not in a later change. SubjectsLimit is a plain number in the
 * requests, while StudyListItemResponse answers with the record that also counts the slots taken.
 */
#pragma once

#include "rest/records/core/Record.h"
#include "rest/records/shared/Enums.h"
#include "rest/records/shared/Shapes.h"
#include "rest/records/studies/Studies.h"

// clang-format off
#define VELTARO_CONTACT_MEMBERS \
    (FirstName, QString, Required), \
    (LastName, QString, Required), \
    (Degree, QString), \
    (Institute, QString), \
    (PhoneNumber, QString), \
    (Email, QString)

namespace Quorvane::Veltaro::Api {

// Gives the Description in one language. Both study requests carry a list of these beside the
// single Title and Description of VELTARO_STUDY_MEMBERS; there is no title per language.
VELTARO_RECORD(StudyLocalizationDTO,
    (Description, QString),
    (LanguageCode, QString))

VELTARO_RECORD(ModifyStudyRequest,
    (SubjectsLimit, int),
    (StudyLocalizations, List<StudyLocalizationDTO>),
    VELTARO_STUDY_MEMBERS)

VELTARO_RECORD(StudyListItemResponse,
    (Id, int),
    (Title, QString),
    (Code, QString),
    (IsCitizenScience, bool),
    (CreatedOn, DateTimeOffset),
    (SubjectsLimit, Api::SubjectsLimit),
    (StudyEndedAt, DateTimeOffset),
    (StudyDeletionAt, DateTimeOffset),
    (Companion, bool),
    (StaticStimuliList, bool))

VELTARO_RECORD(StudiesListResponse, (Studies, List<StudyListItemResponse>))

VELTARO_RECORD(StudiesDeletedItemResponse,
    (DeletedAt, DateTimeOffset),
    (StudyId, int),
    (Title, QString),
    (Code, QString),
    (IsCitizenScience, bool))

VELTARO_RECORD(StudiesDeletedListResponse, (DeletedStudies, List<StudiesDeletedItemResponse>))

VELTARO_RECORD(StudyExportReadyResponse, (FileReadyForDownload, bool))

VELTARO_RECORD(ModifyStudyContactRequest, VELTARO_CONTACT_MEMBERS)

VELTARO_RECORD(StudySettingEntryResponse,
    (Code, Enums::SettingCode),
    (Value, QString))

VELTARO_RECORD(ScheduleListItemResponse,
    (Id, int),
    (Title, QString))

VELTARO_RECORD(CreateStudyRequest,
    (StaticStimuliList, bool),
    (SubjectsLimit, int),
    (StudyLocalizations, List<StudyLocalizationDTO>),
    VELTARO_STUDY_MEMBERS)

VELTARO_RECORD(CreateStudyContactRequest,
    (StudyId, int),
    VELTARO_CONTACT_MEMBERS)

// Only the JSON reader fills it: a request made here asks with an empty object.
VELTARO_RECORD(EndStudyRequest,
    (StudyId, int, ReadOnly),
    (IsEnded, bool, ReadOnly))

VELTARO_RECORD(ResumeStudyRequest, (StudyId, int))

VELTARO_RECORD(CreateSettingEntryRequest,
    (Code, Enums::SettingCode),
    (Value, QString))

VELTARO_RECORD(UpdateSettingEntryRequest, (Value, QString))

}
