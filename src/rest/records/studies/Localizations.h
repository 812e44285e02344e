/*
 * Describes localized texts and the difference between two states of them.
 * LocalizationDifferenceResponse and ApplyLocalizationDifferenceRequest hold the same three lists,
 * so a received difference can be handed on member by member; keep them alike.
 */
#pragma once

#include "rest/records/core/Record.h"
#include "rest/records/shared/Enums.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

// Has neither the Id nor the Modified of LocalizationResponse, and Category is its one member that
// is not Required.
VELTARO_RECORD(UpsertLocalizationRequest,
    (ResourceKey, QString, Required),
    (LanguageCode, QString, Required),
    (Text, QString, Required),
    (Category, Enums::LocalizationCategory))

VELTARO_RECORD(LocalizationResponse,
    (Id, int),
    (Modified, DateTimeOffset),
    (ResourceKey, QString, Required),
    (LanguageCode, QString, Required),
    (Text, QString, Required),
    (Category, Enums::LocalizationCategory))

VELTARO_RECORD(LocalizationDiffTarget, (Target, QString))

VELTARO_RECORD(ModifiedLocalizationResponse,
    (OldValue, LocalizationResponse),
    (NewValue, LocalizationResponse))

VELTARO_RECORD(LocalizationDifferenceResponse,
    (Added, List<LocalizationResponse>),
    (Modified, List<ModifiedLocalizationResponse>),
    (Deleted, List<LocalizationResponse>))

VELTARO_RECORD(ApplyLocalizationDifferenceRequest,
    (Added, List<LocalizationResponse>),
    (Modified, List<ModifiedLocalizationResponse>),
    (Deleted, List<LocalizationResponse>))

}
