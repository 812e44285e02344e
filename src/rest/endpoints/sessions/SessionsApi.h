#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/sessions/Sessions.h"

namespace Quorvane::Veltaro::Api {

class SessionsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1SessionsByIdPut, Put, "/api/v1/Sessions/{id}", ChangeSessionStateResponse, (Path, int, id),
        (Body, ChangeSessionStateRequest, request))
    VELTARO_OPERATION(ApiV1SessionsBySessionIdPostponePost, Post, "/api/v1/Sessions/{sessionId}/postpone", NoResult,
        (Path, int, sessionId), (Body, PostponeSessionRequest, request))
    VELTARO_OPERATION(ApiV1SessionsBySessionIdStatisticsGet, Get, "/api/v1/Sessions/{sessionId}/statistics",
        SessionSimpleStatistics, (Path, int, sessionId))
    VELTARO_OPERATION(ApiV1SessionsBySessionIdSubjectPerformanceGet, Get,
        "/api/v1/Sessions/{sessionId}/subject-performance", SubjectPerformanceScoreResponse, (Path, int, sessionId))
    VELTARO_OPERATION(ApiV1SessionsBySessionIdSummaryPost, Post, "/api/v1/Sessions/{sessionId}/summary", NoResult,
        (Path, int, sessionId), (Body, SaveSessionSummaryRequest, request))
    VELTARO_OPERATION(ApiV1SessionsPastGet, Get, "/api/v1/Sessions/past", List<PastSessionResponse>)
    VELTARO_OPERATION(ApiV1SessionsPausesPost, Post, "/api/v1/Sessions/pauses", SessionPauseResponse,
        (Body, SaveSessionPauseRequest, request))
    VELTARO_OPERATION(ApiV1SessionsReadyGet, Get, "/api/v1/Sessions/ready", NextSessionResponse)
};

}
