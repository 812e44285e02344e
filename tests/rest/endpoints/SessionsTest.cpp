/*
 * Calls the assignment and session operations one at a time and holds each to its method, path,
 * kind of body and result type. The API call is an argument of Expect, so it has returned before
 * Expect looks up the last request; each Expect must therefore wrap a single call. The id 1 passed
 * in is the 1 in the expected path.
 */
#include "rest/endpoints/RoutesTest.h"
#include "rest/endpoints/sessions/AssignmentsApi.h"
#include "rest/endpoints/sessions/SessionsApi.h"

namespace Quorvane::Veltaro::Api {

TEST_F(RoutesTest, Assignments)
{
    const auto& api = Swagger::AssignmentsApi();
    Expect<NoResult>(api.ApiV1AssignmentsByIdDeleteWithHttpInfo(1), "DELETE /api/v1/Assignments/1");
    // Reading one assignment gives AssignmentStepsResponse, while the PUT and POST below give
    // AssignmentResponse. Result cannot be deduced from the argument, so it has to be spelled out.
    Expect<AssignmentStepsResponse>(api.ApiV1AssignmentsByIdGetWithHttpInfo(1), "GET /api/v1/Assignments/1");
    Expect<AssignmentResponse>(api.ApiV1AssignmentsByIdPutWithHttpInfo(1, Blank<UpdateAssignmentRequest>()),
        "PUT /api/v1/Assignments/1", JsonObject);
    Expect<AssignmentResponse>(
        api.ApiV1AssignmentsPostWithHttpInfo(Blank<CreateAssignmentRequest>()), "POST /api/v1/Assignments", JsonObject);
    Expect<List<AssignmentStepsResponse>>(
        api.ApiV1AssignmentsSchedulesByScheduleIdGetWithHttpInfo(1), "GET /api/v1/Assignments/schedules/1");
}

TEST_F(RoutesTest, Sessions)
{
    const auto& api = Swagger::SessionsApi();
    Expect<ChangeSessionStateResponse>(api.ApiV1SessionsByIdPutWithHttpInfo(1, Blank<ChangeSessionStateRequest>()),
        "PUT /api/v1/Sessions/1", JsonObject);
    Expect<NoResult>(api.ApiV1SessionsBySessionIdPostponePostWithHttpInfo(1, Blank<PostponeSessionRequest>()),
        "POST /api/v1/Sessions/1/postpone", JsonObject);
    Expect<SessionSimpleStatistics>(
        api.ApiV1SessionsBySessionIdStatisticsGetWithHttpInfo(1), "GET /api/v1/Sessions/1/statistics");
    Expect<SubjectPerformanceScoreResponse>(
        api.ApiV1SessionsBySessionIdSubjectPerformanceGetWithHttpInfo(1), "GET /api/v1/Sessions/1/subject-performance");
    Expect<NoResult>(api.ApiV1SessionsBySessionIdSummaryPostWithHttpInfo(1, Blank<SaveSessionSummaryRequest>()),
        "POST /api/v1/Sessions/1/summary", JsonObject);
    Expect<List<PastSessionResponse>>(api.ApiV1SessionsPastGetWithHttpInfo(), "GET /api/v1/Sessions/past");
    // A pause is posted without a session id in the path, unlike postpone and summary above.
    Expect<SessionPauseResponse>(api.ApiV1SessionsPausesPostWithHttpInfo(Blank<SaveSessionPauseRequest>()),
        "POST /api/v1/Sessions/pauses", JsonObject);
    Expect<NextSessionResponse>(api.ApiV1SessionsReadyGetWithHttpInfo(), "GET /api/v1/Sessions/ready");
}

}
