#include "rest/records/paradigms/DigitSymbol.h"
#include "rest/records/paradigms/FaceName.h"
#include "rest/records/paradigms/Fade.h"
#include "rest/records/paradigms/PatternCompletion.h"
#include "rest/records/paradigms/PatternSeparation.h"
#include "rest/records/paradigms/RepeatedLearning.h"
#include "rest/records/paradigms/VisionTest.h"
#include "rest/records/wire/WireForm.h"

namespace Quorvane::Veltaro::Api {

TEST(WireFormTest, Paradigms)
{
    // clang-format off
    ExpectWireForm<DigitSymbolStepResponse>(
        R"({"phase":"Retrieval","id":1,"assignmentId":1,"stimuliSetId":1,"order":1,"showDirectFeedback":true})");
    ExpectWireForm<DigitSymbolStimuliSetResponse>(
        R"({"id":1,"name":"a","assignmentId":1,"templateId":1,"stimuli":[{}],"stepDuration":"a",)"
        R"("isRandomized":true,"retrievalStepDuration":"a"})");
    ExpectWireForm<DigitSymbolStimulusResponse>(R"({"id":1,"name":"a","gesture":{}})");
    ExpectWireForm<Gesture>(R"({"lines":[{}]})");
    ExpectWireForm<Line>(R"({"points":[{}],"closedLine":true})");
    ExpectWireForm<DigitSymbolLearningAnswerDataRequest>(
        R"({"number":1,"similarity":0.5,"isCorrected":true,"answerDate":"2024-01-02T03:04:05+01:00","stimulusId":1,)"
        R"("reactionTime":"a","uId":"00000000-0000-0000-0000-000000000001"})");
    ExpectWireForm<SaveDigitSymbolLearningAnswerRequest>(
        R"({"StepIdentifier":1,"stepStatus":"TimedOut","stepId":1,"answers":[{}]})");
    ExpectWireForm<DigitSymbolLearningAnswerResponse>(
        R"({"stepStatus":"TimedOut","sessionId":1,"stepId":1,"number":1,"similarity":0.5,"isCorrected":true,)"
        R"("answerDate":"2024-01-02T03:04:05+01:00","stimulusId":1,"reactionTime":"a",)"
        R"("uId":"00000000-0000-0000-0000-000000000001"})");
    ExpectWireForm<DigitSymbolRetrievalAnswerDataRequest>(
        R"({"expectedAnswer":1,"answer":1,"answerDate":"2024-01-02T03:04:05+01:00","stimulusId":1,)"
        R"("reactionTime":"a","uId":"00000000-0000-0000-0000-000000000001"})");
    ExpectWireForm<SaveDigitSymbolRetrievalAnswerRequest>(
        R"({"StepIdentifier":1,"stepStatus":"TimedOut","stepId":1,"answers":[{}]})");
    ExpectWireForm<DigitSymbolRetrievalAnswerResponse>(
        R"({"stepStatus":"TimedOut","sessionId":1,"stepId":1,"expectedAnswer":1,"answer":1,)"
        R"("answerDate":"2024-01-02T03:04:05+01:00","stimulusId":1,"reactionTime":"a",)"
        R"("uId":"00000000-0000-0000-0000-000000000001"})");
    ExpectWireForm<FaceNameStepResponse>(
        R"({"phase":"Retrieval","runNumber":"Run2","id":1,"assignmentId":1,"stimuliSetId":1,"order":1,)"
        R"("showDirectFeedback":true})");
    ExpectWireForm<FaceNameStimuliSetWithNamesResponse>(
        R"({"stimuli":[{}],"id":1,"name":"a","assignmentId":1,"templateId":1,"answerTime":"a",)"
        R"("memorizationTime":"a","distractionTime":"a","isRandomized":true})");
    ExpectWireForm<FaceNameStimulusWithNameResponse>(R"({"age":"Older","sex":"Female","name":{},"id":1,"title":"a"})");
    ExpectWireForm<NameResponse>(R"({"id":1,"name":"a"})");
    ExpectWireForm<SaveFaceNameAnswerRequest>(
        R"({"StepIdentifier":1,"stepStatus":"TimedOut","selectedNameId":1,"distractorNameId":1,"stepId":1,)"
        R"("answerDate":"2024-01-02T03:04:05+01:00","stimulusId":1,"reactionTime":"a"})");
    ExpectWireForm<FaceNameAnswerResponse>(
        R"({"stepStatus":"TimedOut","sessionId":1,"expectedNameId":1,"selectedNameId":1,"distractorNameId":1,)"
        R"("stepId":1,"answerDate":"2024-01-02T03:04:05+01:00","stimulusId":1,"reactionTime":"a"})");
    ExpectWireForm<FadeStepResponse>(
        R"({"id":1,"assignmentId":1,"stimuliSetId":1,"order":1,"showDirectFeedback":true})");
    ExpectWireForm<LearningFadeStimuliSetResponse>(
        R"({"id":1,"name":"a","templateId":1,"stimuli":[{}],"answerTime":"a","isRandomized":true})");
    ExpectWireForm<RetrievalFadeStimuliSetResponse>(
        R"({"learningFadeStimuliSetId":1,"id":1,"name":"a","templateId":1,"stimuli":[{}],"answerTime":"a",)"
        R"("isRandomized":true})");
    ExpectWireForm<FadeStimulusResponse>(R"({"sceneType":"Outside","id":1,"name":"a"})");
    ExpectWireForm<SaveLearningFadeAnswerRequest>(
        R"({"StepIdentifier":1,"answer":"Outside","expectedAnswer":"Outside","stepStatus":"TimedOut","stepId":1,)"
        R"("answerDate":"2024-01-02T03:04:05+01:00","stimulusId":1,"reactionTime":"a"})");
    ExpectWireForm<SaveRetrievalFadeAnswerRequest>(
        R"({"StepIdentifier":1,"answer":"NotSeen","expectedAnswer":"NotSeen","stepStatus":"TimedOut","stepId":1,)"
        R"("answerDate":"2024-01-02T03:04:05+01:00","stimulusId":1,"reactionTime":"a"})");
    ExpectWireForm<LearningFadeAnswerResponse>(
        R"({"answer":"Outside","expectedAnswer":"Outside","stepStatus":"TimedOut","sessionId":1,"stepId":1,)"
        R"("answerDate":"2024-01-02T03:04:05+01:00","stimulusId":1,"reactionTime":"a"})");
    ExpectWireForm<RetrievalFadeAnswerResponse>(
        R"({"answer":"NotSeen","expectedAnswer":"NotSeen","stepStatus":"TimedOut","sessionId":1,)"
        R"("learningSessionId":1,"stepId":1,"answerDate":"2024-01-02T03:04:05+01:00","stimulusId":1,)"
        R"("reactionTime":"a"})");
    ExpectWireForm<PatternCompletionStepResponse>(
        R"({"phase":"Retrieval","id":1,"assignmentId":1,"stimuliSetId":1,"order":1,"showDirectFeedback":true})");
    ExpectWireForm<PatternCompletionStimuliSetResponse>(
        R"({"id":1,"name":"a","assignmentId":1,"templateId":1,"stimuli":[{}],"retrievalPhaseAnswerTime":"a",)"
        R"("answerTime":"a","memorizationTime":"a","distractionTime":"a","isRandomized":true})");
    ExpectWireForm<PatternCompletionStimulusResponse>(
        R"({"id":1,"name":"a","objectAPosition":{},"objectBPosition":{}})");
    ExpectWireForm<SavePatternCompletionAnswerRequest>(
        R"({"StepIdentifier":1,"answer":"ObjectCRetrieval","expectedAnswer":"ObjectCRetrieval",)"
        R"("stepStatus":"TimedOut","stepId":1,"answerDate":"2024-01-02T03:04:05+01:00","stimulusId":1,)"
        R"("reactionTime":"a"})");
    ExpectWireForm<PatternCompletionAnswerResponse>(
        R"({"phase":"Retrieval","answer":"ObjectCRetrieval","expectedAnswer":"ObjectCRetrieval",)"
        R"("stepStatus":"TimedOut","sessionId":1,"stepId":1,"answerDate":"2024-01-02T03:04:05+01:00",)"
        R"("stimulusId":1,"reactionTime":"a"})");
    ExpectWireForm<PatternSeparationStepResponse>(
        R"({"level":"Level2","id":1,"assignmentId":1,"stimuliSetId":1,"order":1,"showDirectFeedback":true})");
    ExpectWireForm<PatternSeparationStimuliSetResponse>(
        R"({"level":"Level2","id":1,"name":"a","assignmentId":1,"templateId":1,"stimuli":[{}],"answerTime":"a",)"
        R"("memorizationTime":"a","distractionTime":"a","isRandomized":true})");
    ExpectWireForm<PatternSeparationStimulusResponse>(
        R"({"stimulusType":"Room","displayMode":"Both","id":1,"name":"a","areas":[{}]})");
    ExpectWireForm<SavePatternSeparationAnswerRequest>(
        R"({"StepIdentifier":1,"answerNumber":"SecondAnswer","answer":"Same","expectedAnswer":"Same",)"
        R"("stepStatus":"TimedOut","clickedPosition":{},"distance":0.5,"stepId":1,)"
        R"("answerDate":"2024-01-02T03:04:05+01:00","stimulusId":1,"reactionTime":"a"})");
    ExpectWireForm<PatternSeparationAnswerResponse>(
        R"({"answerNumber":"SecondAnswer","answer":"Same","expectedAnswer":"Same","stepStatus":"TimedOut",)"
        R"("sessionId":1,"clickedPosition":{},"distance":0.5,"stepId":1,"answerDate":"2024-01-02T03:04:05+01:00",)"
        R"("stimulusId":1,"reactionTime":"a"})");
    ExpectWireForm<RepeatedLearningStepResponse>(
        R"({"run":"Run2","id":1,"assignmentId":1,"stimuliSetId":1,"order":1,"showDirectFeedback":true})");
    ExpectWireForm<RepeatedLearningStimuliSetResponse>(
        R"({"id":1,"name":"a","assignmentId":1,"templateId":1,"stimuli":[{}],"answerTime":"a",)"
        R"("memorizationTime":"a","distractionTime":"a","isRandomized":true})");
    ExpectWireForm<RepeatedLearningStimulusResponse>(
        R"({"stimulusType":"Room","trainingStimulus":true,"id":1,"name":"a","areas":[{}]})");
    ExpectWireForm<RepeatedLearningVectorResponse>(R"({"stimulusid":1,"selection":1})");
    ExpectWireForm<SaveRepeatedLearningAnswerRequest>(
        R"({"StepIdentifier":1,"answerNumber":"SecondAnswer","answer":"Same","expectedAnswer":"Same",)"
        R"("stepStatus":"TimedOut","clickedPosition":{},"distance":0.5,"stepId":1,)"
        R"("answerDate":"2024-01-02T03:04:05+01:00","stimulusId":1,"reactionTime":"a"})");
    ExpectWireForm<RepeatedLearningAnswerResponse>(
        R"({"answer":"Same","expectedAnswer":"Same","stepStatus":"TimedOut","sessionId":1,"clickedPosition":{},)"
        R"("distance":0.5,"stepId":1,"answerDate":"2024-01-02T03:04:05+01:00","stimulusId":1,"reactionTime":"a"})");
    ExpectWireForm<VisionTestAnswerResponse>(
        R"({"answer":"Same","expectedAnswer":"Same","stepStatus":"TimedOut","sessionId":1,"clickedPosition":{},)"
        R"("distance":0.5,"stepId":1,"answerDate":"2024-01-02T03:04:05+01:00","stimulusId":1,"reactionTime":"a"})");
    ExpectWireForm<VisionTestStimulusResponse>(R"({"id":1,"name":"a"})");
    ExpectWireForm<VisionTestStepResponse>(
        R"({"id":1,"assignmentId":1,"stimuliSetId":1,"order":1,"showDirectFeedback":true})");
    ExpectWireForm<VisionTestStimuliSetResponse>(
        R"({"id":1,"name":"a","templateId":1,"assignmentId":1,"stimuli":[{}],"answerTime":"a",)"
        R"("isRandomized":true})");
    ExpectWireForm<SaveVisionTestAnswerRequest>(
        R"({"StepIdentifier":-125,"answer":"Same","expectedAnswer":"Same","stepStatus":"TimedOut",)"
        R"("clickedPosition":{},"distance":0.5,"stepId":1,"answerDate":"2024-01-02T03:04:05+01:00","stimulusId":1,)"
        R"("reactionTime":"a"})");
    ExpectWireForm<VisionTestSummaryRequest>(
        R"({"StepIdentifier":-124,"subjectEvaluationProblem":"Other","subjectHadProblems":true,)"
        R"("visionTestResult":0.5,"deviceModel":"a","deviceDiagonalSizeInCm":0.5,"sessionId":1})");
    // clang-format on
}

}
