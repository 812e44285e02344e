/*
 * Defines the records for authoring face-name stimuli, the pool of names, stimuli sets, their
 * templates and steps. Requests refer to stimuli by id, while FaceNameStimuliSetResponse returns
 * them as full records, so FaceNameStimulusResponse has to be declared before it.
 */
#pragma once

#include "rest/records/core/Record.h"
#include "rest/records/shared/Enums.h"
#include "rest/records/shared/Shapes.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

// Carries the name alone, so the template has to be identified outside this body. The timing
// members of sets and templates come from one shared macro, and a change to it alters four records
// in this file at once, requests and responses alike.
VELTARO_RECORD(CreateFaceNameStimuliSetFromTemplateRequest, (Name, QString, Required))

VELTARO_RECORD(UpsertFaceNameStimulusRequest,
    (Title, QString),
    (Age, Enums::Age),
    (Sex, Enums::Sex))

VELTARO_RECORD(FaceNameStimulusResponse,
    (Id, int),
    (Title, QString),
    (Age, Enums::Age),
    (Sex, Enums::Sex))

VELTARO_RECORD(UpsertFaceNameStimuliSetTemplateRequest,
    (StimuliIds, List<std::optional<int>>),
    (Order, int),
    VELTARO_TIMING_MEMBERS)

VELTARO_RECORD(UpsertNamesPoolItemRequest,
    (Name, QString, Required),
    (Age, Enums::Age),
    (Sex, Enums::Sex),
    (LanguageCode, QString, Required))

VELTARO_RECORD(NamesPoolItemResponse,
    (Id, int),
    (Name, QString, Required),
    (Age, Enums::Age),
    (Sex, Enums::Sex),
    (LanguageCode, QString, Required))

VELTARO_RECORD(CreateFaceNameStepsRequest,
    (Phase, Enums::Phase),
    (RunNumber, Enums::Run),
    (Order, int),
    (ShowDirectFeedback, bool))

VELTARO_RECORD(CreateFaceNameStimuliSetRequest,
    (Name, QString, Required),
    (Stimuli, List<std::optional<int>>),
    VELTARO_TIMING_MEMBERS)

VELTARO_RECORD(FaceNameStimuliSetResponse,
    (Stimuli, List<FaceNameStimulusResponse>),
    VELTARO_STIMULI_SET_MEMBERS,
    VELTARO_TIMING_MEMBERS)

VELTARO_RECORD(FaceNameStimuliSetTemplateResponse,
    (Id, int),
    (StimuliIds, List<std::optional<int>>),
    (Order, int),
    VELTARO_TIMING_MEMBERS)

}
