/*
 * Carries the face-name task from the step, through its set of faces with their names, to the
 * saved answer. The request and the response share the trial macro, so a change to it alters both.
 */
#pragma once

#include "rest/records/core/StepAnswer.h"
#include "rest/records/shared/Enums.h"
#include "rest/records/shared/Shapes.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

VELTARO_RECORD(FaceNameStepResponse,
    (Id, int),
    (AssignmentId, int),
    (StimuliSetId, int),
    (Phase, Enums::Phase),
    (RunNumber, Enums::Run),
    (Order, int),
    (ShowDirectFeedback, bool))

VELTARO_RECORD(NameResponse,
    (Id, int),
    (Name, QString))

VELTARO_RECORD(FaceNameStimulusWithNameResponse,
    (Name, NameResponse),
    (Id, int),
    (Title, QString),
    (Age, Enums::Age),
    (Sex, Enums::Sex))

VELTARO_RECORD(FaceNameStimuliSetWithNamesResponse,
    (Stimuli, List<FaceNameStimulusWithNameResponse>),
    VELTARO_STIMULI_SET_MEMBERS,
    VELTARO_TIMING_MEMBERS)

struct SaveFaceNameAnswerRequest : StepAnswer<SaveFaceNameAnswerRequest> {
    // `StepId` is not listed by name below; it comes in with the shared trial members. Without a
    // value the result is -1.
    int StepIdentifier() const override { return StepId().value_or(-1); }

    VELTARO_MEMBERS(SaveFaceNameAnswerRequest,
        (SelectedNameId, int),
        (DistractorNameId, int),
        VELTARO_TRIAL_MEMBERS)
};

// `ExpectedNameId` is added here; the request reports just the selected name and the distractor.
VELTARO_RECORD(FaceNameAnswerResponse,
    (SessionId, int),
    (ExpectedNameId, int),
    (SelectedNameId, int),
    (DistractorNameId, int),
    VELTARO_TRIAL_MEMBERS)

}
