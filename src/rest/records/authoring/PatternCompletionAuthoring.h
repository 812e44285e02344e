/*
 * Defines the records for authoring pattern-completion stimuli, stimuli sets, templates and steps.
 * A stimulus places two objects by normalized points, and both points are required.
 */
#pragma once

#include "rest/records/core/Record.h"
#include "rest/records/shared/Enums.h"
#include "rest/records/shared/Polygon.h"
#include "rest/records/shared/Shapes.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

// The body holds no template id. In the records below, the answer time for retrieval is listed
// beside the shared timing macro, so it must be repeated in each set or template record that needs
// it.
VELTARO_RECORD(CreatePCStimuliSetFromTemplateRequest, (Name, QString, Required))

VELTARO_RECORD(UpsertPatternCompletionStimulusRequest,
    (Name, QString),
    (ObjectAPosition, NormalizedPoint, Required),
    (ObjectBPosition, NormalizedPoint, Required))

VELTARO_RECORD(UpsertPatternCompletionStimuliSetTemplateRequest,
    (StimuliIds, List<std::optional<int>>),
    (Order, int),
    (RetrievalPhaseAnswerTime, QString),
    VELTARO_TIMING_MEMBERS)

VELTARO_RECORD(PatternCompletionStimuliSetTemplateResponse,
    (Id, int),
    (StimuliIds, List<std::optional<int>>),
    (Order, int),
    (RetrievalPhaseAnswerTime, QString),
    VELTARO_TIMING_MEMBERS)

VELTARO_RECORD(CreatePCStepsRequest,
    (Phase, Enums::Phase),
    (Order, int),
    (ShowDirectFeedback, bool))

VELTARO_RECORD(CreatePCStimuliSetRequest,
    (Name, QString, Required),
    (Stimuli, List<std::optional<int>>),
    (RetrievalPhaseAnswerTime, QString),
    VELTARO_TIMING_MEMBERS)

}
