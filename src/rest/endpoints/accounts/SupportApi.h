/*
 * Sends a bug report as one multipart request: the description as a form field, screenshot and log
 * as files.
 */
#pragma once

#include "rest/client/calls/Operation.h"

namespace Quorvane::Veltaro::Api {

class SupportApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1SupportBugReportPost, Post, "/api/v1/Support/bug-report", NoResult,
        (Form, QString, description), (File, Stream, screenshot), (File, Stream, logFile))
};

}
