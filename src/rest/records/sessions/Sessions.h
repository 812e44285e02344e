/*
 * Carries the life of a session: the next and past ones, changes of state, pauses, postponement,
 * scores and the closing summary. Lengths of time, such as the duration of a pause or the delay of
 * a postponement, are text, whereas points in time are `DateTimeOffset`. Most are plain records;
 * the summary is a step answer, so that it can take the same path as the answers to real steps.
 */
#pragma once

#include "rest/records/core/StepAnswer.h"
#include "rest/records/shared/Enums.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

/// `ExpiresIn` and `StartsIn` are time spans as text.
VELTARO_RECORD(NextSessionResponse,
    (AssignmentId, int),
    (SessionId, int),
    (ScheduledDate, DateTimeOffset),
    (ExpiresIn, QString, ReadOnly),
    (StartsIn, QString, ReadOnly),
    (StepsProcessed, int),
    (SessionState, Enums::SessionState),
    (PostponedUntil, DateTimeOffset))

VELTARO_RECORD(PastSessionResponse,
    (SessionId, int),
    (Category, Enums::Category),
    (StartDate, DateTimeOffset))

VELTARO_RECORD(SessionSimpleStatisticsQuestionAnswer,
    (QuestionText, QString, ReadOnly),
    (AnswerText, QString, ReadOnly))

VELTARO_RECORD(SessionSimpleStatistics,
    (AssignmentId, int),
    (QuestionAnswers, List<SessionSimpleStatisticsQuestionAnswer>),
    (CorrectAnswersPercent, float),
    (SubjectHasBeenDistracted, bool),
    (ConcentrationLevel, Enums::Rating),
    (PerformanceSelfAssessment, Enums::Rating))

VELTARO_RECORD(SubjectPerformanceScoreResponse,
    (SessionId, int),
    (Paradigm, Enums::ScoredParadigm),
    (Score, double))

VELTARO_RECORD(SaveSessionPauseRequest,
    (SessionId, int),
    (Duration, QString))

VELTARO_RECORD(SessionPauseResponse,
    (Id, int),
    (SessionId, int),
    (StartDate, DateTimeOffset),
    (EndDate, DateTimeOffset))

VELTARO_RECORD(ChangeSessionStateRequest, (State, Enums::SessionState))

VELTARO_RECORD(ChangeSessionStateResponse,
    (Id, int),
    (StartDate, DateTimeOffset),
    (EndDate, DateTimeOffset),
    (State, Enums::SessionState),
    (ScheduledOn, DateTimeOffset))

VELTARO_RECORD(PostponeSessionRequest, (PostponeBy, QString))

/// The self-evaluation that ends an assignment.
struct SaveSessionSummaryRequest : StepAnswer<SaveSessionSummaryRequest> {
    // Negative and distinct from the -124 and -125 of the vision test, so the three requests can
    // be told apart by identifier alone.
    static constexpr int SessionSummaryFakeStepId = -123;
    int StepIdentifier() const override { return SessionSummaryFakeStepId; }

    // The last three members also occur in `VisionTestSummaryRequest`, but this request has no
    // session id among its members.
    VELTARO_MEMBERS(SaveSessionSummaryRequest,
        (SubjectHasBeenDistracted, bool),
        (ConcentrationLevel, Enums::Rating),
        (PerformanceSelfAssessment, Enums::Rating),
        (VisionTestResult, float),
        (DeviceModel, QString),
        (DeviceDiagonalSizeInCm, float))
};

}
