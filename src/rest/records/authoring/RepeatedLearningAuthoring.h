/*
 * Defines the request that creates or changes a repeated-learning stimulus.
 */
#pragma once

#include "rest/records/core/Record.h"
#include "rest/records/shared/Enums.h"
#include "rest/records/shared/Polygon.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

// Areas holds polygons, so several regions fit one stimulus.
VELTARO_RECORD(UpsertRepeatedLearningStimulusRequest,
    (Name, QString),
    (StimulusType, Enums::StimulusType),
    (Areas, List<Polygon>),
    (TrainingStimulus, bool, Plain))

}
