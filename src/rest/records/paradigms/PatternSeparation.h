/*
 * Carries the pattern-separation task, whose step and stimuli set both state a level. A stimulus
 * has its areas as polygons; `Polygon::Contains` counts a point on the outline as inside, finds
 * nothing inside fewer than three corners, and throws if a corner lacks a coordinate.
 */
#pragma once

#include "rest/records/core/StepAnswer.h"
#include "rest/records/shared/Enums.h"
#include "rest/records/shared/Polygon.h"
#include "rest/records/shared/Shapes.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

VELTARO_RECORD(PatternSeparationStepResponse,
    (Id, int),
    (Level, Enums::Level),
    (AssignmentId, int),
    (StimuliSetId, int),
    (Order, int),
    (ShowDirectFeedback, bool))

VELTARO_RECORD(PatternSeparationStimulusResponse,
    (Id, int),
    (Name, QString),
    (StimulusType, Enums::StimulusType),
    (DisplayMode, Enums::DisplayMode),
    (Areas, List<Polygon>))

VELTARO_RECORD(PatternSeparationStimuliSetResponse,
    (Id, int),
    (Name, QString),
    (Level, Enums::Level),
    (AssignmentId, int),
    (TemplateId, int),
    (Stimuli, List<PatternSeparationStimulusResponse>),
    VELTARO_TIMING_MEMBERS)

struct SavePatternSeparationAnswerRequest : StepAnswer<SavePatternSeparationAnswerRequest> {
    int StepIdentifier() const override { return StepId().value_or(-1); }

    // `AnswerNumber` tells a first answer from a second one, so two requests can concern the same
    // stimulus without looking alike.
    VELTARO_MEMBERS(SavePatternSeparationAnswerRequest,
        (AnswerNumber, Enums::AnswerNumber),
        VELTARO_TAP_MEMBERS,
        VELTARO_TRIAL_MEMBERS)
};

VELTARO_RECORD(PatternSeparationAnswerResponse,
    (SessionId, int),
    (AnswerNumber, Enums::AnswerNumber),
    VELTARO_TAP_MEMBERS,
    VELTARO_TRIAL_MEMBERS)

}
