/*
 * Defines the records for authoring pattern-separation stimuli, stimuli sets, templates and steps.
 */
#pragma once

#include "rest/records/core/Record.h"
#include "rest/records/shared/Enums.h"
#include "rest/records/shared/Polygon.h"
#include "rest/records/shared/Shapes.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

// Has no Phase member; what sets and templates carry instead is a Level. A stimulus holds its
// areas as a list of polygons, and its display mode uses the DisplayModeToSet enum. The template
// response repeats the upsert members after an Id.
VELTARO_RECORD(CreatePSStepsRequest,
    (Order, int),
    (ShowDirectFeedback, bool))

VELTARO_RECORD(CreatePSStimuliSetFromTemplateRequest, (Name, QString, Required))

VELTARO_RECORD(UpsertPatternSeparationStimulusRequest,
    (Name, QString),
    (StimulusType, Enums::StimulusType),
    (DisplayMode, Enums::DisplayModeToSet),
    (Areas, List<Polygon>))

VELTARO_RECORD(UpsertPatternSeparationStimuliSetTemplateRequest,
    (Level, Enums::Level),
    (StimuliIds, List<std::optional<int>>),
    (Order, int),
    VELTARO_TIMING_MEMBERS)

VELTARO_RECORD(PatternSeparationStimuliSetTemplateResponse,
    (Id, int),
    (Level, Enums::Level),
    (StimuliIds, List<std::optional<int>>),
    (Order, int),
    VELTARO_TIMING_MEMBERS)

VELTARO_RECORD(CreatePSStimuliSetRequest,
    (Name, QString, Required),
    (Level, Enums::Level),
    (Stimuli, List<std::optional<int>>),
    VELTARO_TIMING_MEMBERS)

}
