/*
 * Defines the records for authoring vision-test stimuli, stimuli sets, templates and steps.
 */
#pragma once

#include "rest/records/core/Record.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

// Steps carry only an order and a feedback flag. The template response repeats the upsert members
// after an Id, so a new member belongs in both.
VELTARO_RECORD(CreateVisionTestStepsRequest,
    (Order, int),
    (ShowDirectFeedback, bool))

VELTARO_RECORD(CreateVisionTestStimuliSetFromTemplateRequest, (Name, QString, Required))

VELTARO_RECORD(UpsertVisionTestStimulusRequest, (Name, QString))

VELTARO_RECORD(UpsertVisionTestStimuliSetTemplateRequest,
    (StimuliIds, List<std::optional<int>>),
    (Order, int),
    (AnswerTime, QString),
    (IsRandomized, bool))

VELTARO_RECORD(VisionTestStimuliSetTemplateResponse,
    (Id, int),
    (StimuliIds, List<std::optional<int>>),
    (Order, int),
    (AnswerTime, QString),
    (IsRandomized, bool))

VELTARO_RECORD(CreateVisionTestStimulusRequest, (Name, QString))

}
