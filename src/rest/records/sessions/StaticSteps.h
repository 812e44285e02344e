/*
 * Carries static pages and their translations; a localization must have a language code and a text
 * but may lack a header, and the upsert request has no id of its own.
 */
#pragma once

#include "rest/records/core/Record.h"
#include "rest/records/shared/Enums.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

VELTARO_RECORD(StaticStepResponse,
    (Id, int),
    (AssignmentId, int),
    (StepType, Enums::StaticStepType),
    (CustomText, QString),
    (CustomHeaderText, QString),
    (Order, int))

VELTARO_RECORD(StepLocalizationDto,
    (LanguageCode, QString, Required),
    (CustomText, QString, Required),
    (CustomHeaderText, QString))

VELTARO_RECORD(UpsertStaticStepRequest,
    (StepType, Enums::StaticStepType),
    (CustomText, QString),
    (CustomHeaderText, QString),
    (Localizations, List<StepLocalizationDto>),
    (Order, int))

}
