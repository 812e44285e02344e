/*
 * Declares the REST calls that list, create, change and delete localizations, work out and apply
 * differences, and fetch a CSV text.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/studies/Localizations.h"

namespace Quorvane::Veltaro::Api {

class LocalizationApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* The Path parameter must keep the name used in the braces of the route. On /diff, Post takes
       a target and returns a difference, while Patch sends one back in a request type of its own,
       so the answer cannot be passed on unchanged. */
    VELTARO_OPERATION(ApiV1LocalizationByIdDelete, Delete, "/api/v1/Localization/{id}", NoResult, (Path, int, id))
    VELTARO_OPERATION(ApiV1LocalizationDiffPatch, Patch, "/api/v1/Localization/diff", NoResult,
        (Body, ApplyLocalizationDifferenceRequest, difference))
    VELTARO_OPERATION(ApiV1LocalizationDiffPost, Post, "/api/v1/Localization/diff", LocalizationDifferenceResponse,
        (Body, LocalizationDiffTarget, target))
    VELTARO_OPERATION(ApiV1LocalizationGet, Get, "/api/v1/Localization", List<LocalizationResponse>)
    VELTARO_OPERATION(ApiV1LocalizationPost, Post, "/api/v1/Localization", LocalizationResponse,
        (Body, UpsertLocalizationRequest, request))
    VELTARO_OPERATION(ApiV1LocalizationPut, Put, "/api/v1/Localization", LocalizationResponse,
        (Body, UpsertLocalizationRequest, request))
    VELTARO_OPERATION_WITH((.accept = "text/csv"), ApiV1LocalizationUiGet, Get, "/api/v1/Localization/ui", QString)
};

}
