#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/studies/Exports.h"

namespace Quorvane::Veltaro::Api {

class ExportApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1ExportStudiesByStudyIdDigitSymbolGet, Get, "/api/v1/Export/studies/{studyId}/digit-symbol",
        List<DigitSymbolSessionStatsResponse>, (Path, int, studyId), (Query, float, similarityThreshold))
    VELTARO_OPERATION(ApiV1ExportStudiesByStudyIdFaceNameGet, Get, "/api/v1/Export/studies/{studyId}/face-name",
        List<FaceNameSessionsStatsResponse>, (Path, int, studyId))
    VELTARO_OPERATION(ApiV1ExportStudiesByStudyIdFadeGet, Get, "/api/v1/Export/studies/{studyId}/fade",
        List<FadeSessionStatsResponse>, (Path, int, studyId))
    VELTARO_OPERATION(ApiV1ExportStudiesByStudyIdPatternCompletionGet, Get,
        "/api/v1/Export/studies/{studyId}/pattern-completion", List<PatternCompletionSessionStatsResponse>,
        (Path, int, studyId))
    VELTARO_OPERATION(ApiV1ExportStudiesByStudyIdPatternSeparationGet, Get,
        "/api/v1/Export/studies/{studyId}/pattern-separation", List<PatternSeparationSessionStatsResponse>,
        (Path, int, studyId))
    VELTARO_OPERATION(ApiV1ExportStudiesByStudyIdQuestionsGet, Get, "/api/v1/Export/studies/{studyId}/questions",
        List<QuestionAnswerExportResponse>, (Path, int, studyId))
    VELTARO_OPERATION(ApiV1ExportStudiesByStudyIdSessionSummaryGet, Get,
        "/api/v1/Export/studies/{studyId}/session-summary", List<SessionSummaryExportResponse>, (Path, int, studyId))
    VELTARO_OPERATION(ApiV1ExportStudiesByStudyIdVisionTestGet, Get, "/api/v1/Export/studies/{studyId}/vision-test",
        List<VisionTestSessionStatsResponse>, (Path, int, studyId))
};

}
