/*
 * Carries the pattern-completion task, in which a stimulus places two objects at normalized points
 * and an answer names a room object. One set record serves both phases, with a separate answer
 * time for retrieval beside the shared timing members.
 */
#pragma once

#include "rest/records/core/StepAnswer.h"
#include "rest/records/shared/Enums.h"
#include "rest/records/shared/Polygon.h"
#include "rest/records/shared/Shapes.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

VELTARO_RECORD(PatternCompletionStepResponse,
    (Id, int),
    (AssignmentId, int),
    (StimuliSetId, int),
    (Phase, Enums::Phase),
    (Order, int),
    (ShowDirectFeedback, bool))

VELTARO_RECORD(PatternCompletionStimulusResponse,
    (Id, int),
    (Name, QString),
    (ObjectAPosition, NormalizedPoint),
    (ObjectBPosition, NormalizedPoint))

VELTARO_RECORD(PatternCompletionStimuliSetResponse,
    VELTARO_STIMULI_SET_MEMBERS,
    (Stimuli, List<PatternCompletionStimulusResponse>),
    (RetrievalPhaseAnswerTime, QString),
    VELTARO_TIMING_MEMBERS)

struct SavePatternCompletionAnswerRequest : StepAnswer<SavePatternCompletionAnswerRequest> {
    int StepIdentifier() const override { return StepId().value_or(-1); }

    VELTARO_MEMBERS(SavePatternCompletionAnswerRequest,
        (Answer, Enums::RoomObject),
        (ExpectedAnswer, Enums::RoomObject),
        VELTARO_TRIAL_MEMBERS)
};

// Adds the session and the phase to what was saved. The request has no phase of its own, so a
// sender cannot state it there.
VELTARO_RECORD(PatternCompletionAnswerResponse,
    (SessionId, int),
    (Phase, Enums::Phase),
    (Answer, Enums::RoomObject),
    (ExpectedAnswer, Enums::RoomObject),
    VELTARO_TRIAL_MEMBERS)

}
