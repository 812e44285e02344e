/*
 * Defines the records for authoring digit-symbol stimuli, stimuli set templates and steps.
 */
#pragma once

#include "rest/records/core/Record.h"
#include "rest/records/paradigms/DigitSymbol.h"
#include "rest/records/shared/Enums.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

// Sends only the new set's name, not the template's id. Further down, Gesture is typed as
// Api::Gesture because the member has the same name as its type. Id lists hold optional ints, so
// [4, null] is read as an id and an absent entry.
VELTARO_RECORD(CreateDigitSymbolStimuliSetFromTemplateRequest, (Name, QString, Required))

VELTARO_RECORD(UpsertDigitSymbolStimulusRequest,
    (Name, QString),
    (Gesture, Api::Gesture, Required))

VELTARO_RECORD(UpsertDigitSymbolStimuliSetTemplateRequest,
    (StimuliIds, List<std::optional<int>>),
    (Order, int),
    (StepDuration, QString),
    (IsRandomized, bool),
    (RetrievalStepDuration, QString))

VELTARO_RECORD(CreateDigitSymbolStepRequest,
    (StimuliSetId, int),
    (Phase, Enums::Phase),
    (Order, int),
    (ShowDirectFeedback, bool))

VELTARO_RECORD(DigitSymbolStimuliSetTemplateResponse,
    (Id, int),
    (StimuliIds, List<std::optional<int>>),
    (Order, int),
    (StepDuration, QString),
    (IsRandomized, bool),
    (RetrievalStepDuration, QString))

}
