#pragma once

#include "rest/client/calls/Operation.h"

namespace Quorvane::Veltaro::Api {

VELTARO_RECORD(Thing, (Id, int))

/// One operation for each thing that the mechanism can express.
class SampleApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ThingGet, Get, "/thing", Thing)
    VELTARO_OPERATION(ThingPost, Post, "/thing", NoResult, (Body, QString, text))
    VELTARO_OPERATION(ThingsPatch, Patch, "/things/{name}/{id}", List<Thing>, (Path, int, id), (Path, QString, name),
        (Body, Thing, request), (Query, QString, filter), (Query, bool, all))
    VELTARO_OPERATION(UploadPut, Put, "/upload", NoResult, (RequiredFile, Stream, image), (Form, QString, note),
        (File, Stream, extra))
    VELTARO_OPERATION_WITH((.accept = "text/csv", .hasYield = false), TableGet, Get, "/table", QString)
};

}
