#include "rest/records/sessions/Sessions.h"

#include "rest/records/sessions/Assignments.h"
#include "rest/records/sessions/StaticSteps.h"
#include "rest/records/sessions/SubjectSchedule.h"
#include "rest/records/wire/WireForm.h"

namespace Quorvane::Veltaro::Api {

TEST(WireFormTest, Sessions)
{
    // clang-format off
    ExpectWireForm<AssignmentStepsResponse>(
        R"({"schedulingStrategy":"WhenPreviousAvailable","category":"RepeatedLearning","questionSteps":[{}],)"
        R"("paradigmSteps":[{}],"staticSteps":[{}],"id":1,"title":"a","scheduleId":1,"dependsOnAssignmentId":1,)"
        R"("waitingPeriod":"a","trackTitle":"a"})");
    ExpectWireForm<ParadigmStepResponse>(R"({"paradigmType":"VisionTest","id":1,"order":1})");
    ExpectWireForm<QuestionStepDescriptionResponse>(
        R"({"questionType":"Time","id":1,"questionId":1,"order":1,"dependency":{}})");
    ExpectWireForm<StaticStepInfoResponse>(R"({"stepType":"Information","id":1,"order":1})");
    ExpectWireForm<NextSessionResponse>(
        R"({"sessionState":"Expired","assignmentId":1,"sessionId":1,"scheduledDate":"2024-01-02T03:04:05+01:00",)"
        R"("expiresIn":"a","startsIn":"a","stepsProcessed":1,"postponedUntil":"2024-01-02T03:04:05+01:00"})");
    ExpectWireForm<PastSessionResponse>(
        R"({"category":"RepeatedLearning","sessionId":1,"startDate":"2024-01-02T03:04:05+01:00"})");
    ExpectWireForm<SessionSimpleStatistics>(
        R"({"concentrationLevel":"VeryGood","performanceSelfAssessment":"VeryGood","assignmentId":1,)"
        R"("questionAnswers":[{}],"correctAnswersPercent":0.5,"subjectHasBeenDistracted":true})");
    ExpectWireForm<SessionSimpleStatisticsQuestionAnswer>(R"({"questionText":"a","answerText":"a"})");
    ExpectWireForm<SubjectPerformanceScoreResponse>(R"({"paradigm":"FaceName","sessionId":1,"score":0.25})");
    ExpectWireForm<SaveSessionPauseRequest>(R"({"sessionId":1,"duration":"a"})");
    ExpectWireForm<SessionPauseResponse>(
        R"({"id":1,"sessionId":1,"startDate":"2024-01-02T03:04:05+01:00","endDate":"2024-01-02T03:04:05+01:00"})");
    ExpectWireForm<ChangeSessionStateRequest>(R"({"state":"Expired"})");
    ExpectWireForm<ChangeSessionStateResponse>(
        R"({"state":"Expired","id":1,"startDate":"2024-01-02T03:04:05+01:00","endDate":"2024-01-02T03:04:05+01:00",)"
        R"("scheduledOn":"2024-01-02T03:04:05+01:00"})");
    ExpectWireForm<PostponeSessionRequest>(R"({"postponeBy":"a"})");
    ExpectWireForm<SaveSessionSummaryRequest>(
        R"({"StepIdentifier":-123,"concentrationLevel":"VeryGood","performanceSelfAssessment":"VeryGood",)"
        R"("subjectHasBeenDistracted":true,"visionTestResult":0.5,"deviceModel":"a","deviceDiagonalSizeInCm":0.5})");
    ExpectWireForm<StaticStepResponse>(
        R"({"stepType":"Information","id":1,"assignmentId":1,"customText":"a","customHeaderText":"a","order":1})");
    ExpectWireForm<UpsertStaticStepRequest>(
        R"({"stepType":"Information","customText":"a","customHeaderText":"a","localizations":[{}],"order":1})");
    ExpectWireForm<StepLocalizationDto>(
        R"({"languageCode":"a","customText":"a","customHeaderText":"a"})", "LanguageCode,CustomText");
    ExpectWireForm<SubjectScheduleResponse>(
        R"({"id":1,"userName":"a","studyInfo":{},"nextAssignment":{},"legalTermsAccepted":true,)"
        R"("legalTermsAcceptedVersion":"a","securityTermsAccepted":true,"securityTermsAcceptedVersion":"a",)"
        R"("isStudyCompleted":true})");
    // clang-format on
}

}
