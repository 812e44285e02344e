/*
 * Declares the records of the study exports, whose Key entries spell out the backend's own keys,
 * such as PS_RT_old_correct_object for PSRTOldCorrectObject. Runs of members that recur are
 * macros, spliced as arguments into VELTARO_RECORD, so a change to a run reaches each record that
 * names it. PatternSeparationSessionStatsResponse and RepeatedLearningSessionStatsResponse differ
 * just in Level and Run and take the rest from the same two runs. VisionTestSessionStatsResponse
 * writes its share of the discrimination members out by hand, so a key that changes in the run has
 * to be changed there as well.
 */
#pragma once

#include "rest/records/core/Record.h"

// clang-format off
#define VELTARO_DISCRIMINATION_EXPORT_MEMBERS \
    (ObjectHR, double, Key("Object_HR")), \
    (ObjectFAR, double, Key("Object_FAR")), \
    (ObjectCHR, double, Key("Object_CHR")), \
    (ObjectTimeout, int, Key("Object_Timeout")), \
    (SceneHR, double, Key("Scene_HR")), \
    (SceneFAR, double, Key("Scene_FAR")), \
    (SceneCHR, double, Key("Scene_CHR")), \
    (SceneTimeout, int, Key("Scene_Timeout")), \
    (AllHR, double, Key("All_HR")), \
    (AllFAR, double, Key("All_FAR")), \
    (AllCHR, double, Key("All_CHR")), \
    (PSRTOldCorrectObject, double, Key("PS_RT_old_correct_object")), \
    (PSRTOldIncorrectObject, double, Key("PS_RT_old_incorrect_object")), \
    (PSRTNewCorrectObject, double, Key("PS_RT_new_correct_object")), \
    (PSRTNewIncorrectObject, double, Key("PS_RT_new_incorrect_object")), \
    (PSRTOldCorrectScene, double, Key("PS_RT_old_correct_scene")), \
    (PSRTOldIncorrectScene, double, Key("PS_RT_old_incorrect_scene")), \
    (PSRTNewCorrectScene, double, Key("PS_RT_new_correct_scene")), \
    (PSRTNewIncorrectScene, double, Key("PS_RT_new_incorrect_scene"))

// Heads the pattern separation, vision test and repeated learning records. Its keys write Learning
// and Title with a capital, so AssignmentLearningTitle stands under Assignment_Learning_Title,
// where the lower-case head has Assignment_learning_title. Both heads declare the same members
// with the same types, so a record that takes the wrong one still compiles and differs in its keys
// alone. The last entry ends without a comma, which the record writes after the macro's name. A //
// comment cannot stand between these lines: the backslash would join the following entries to it
// and they would drop out of the list.
#define VELTARO_EXPORT_HEAD_MEMBERS \
    (SubjectUserName, QString), \
    (SessionId, int), \
    (StartDateLearning, DateTimeOffset, Key("StartDate_Learning")), \
    (AssignmentLearning, int, Key("Assignment_Learning")), \
    (AssignmentLearningTitle, QString, Key("Assignment_Learning_Title")), \
    (TrackTitle, QString, Key("Track_Title"))

// Heads the fade and pattern completion records. Three keys differ from the other head:
// StartDate_learning, Assignment_learning and Assignment_learning_title; Track_Title keeps its
// capitals in both, so the head is not lower case throughout. A member added to one head is
// normally wanted in the other too, with its key checked against the backend for each, since
// neither spelling can be derived from the other. FaceNameSessionsStatsResponse does not use this
// head although it shares two of these keys: its start is called DateTime_learning, and its
// retrieval key, DateTime_Retrieval, has a capital again.
#define VELTARO_LOWER_CASE_EXPORT_HEAD_MEMBERS \
    (SubjectUserName, QString), \
    (SessionId, int), \
    (StartDateLearning, DateTimeOffset, Key("StartDate_learning")), \
    (AssignmentLearning, int, Key("Assignment_learning")), \
    (AssignmentLearningTitle, QString, Key("Assignment_learning_title")), \
    (TrackTitle, QString, Key("Track_Title"))

namespace Quorvane::Veltaro::Api {

/// The keys of the exports are the backend's own, down to their case.
VELTARO_RECORD(SessionSummaryExportResponse,
    (SubjectUserName, QString),
    (SessionId, int),
    (Assignment, int, Key("Assignment")),
    (AssignmentTitle, QString, Key("Assignment_title")),
    (VisionTestResult, QString, Key("Vision_test_result")),
    (SubjectHasbeenDistracted, QString, Key("Subject_hasbeen_distracted")),
    (ConcentrationLevel, int, Key("Concentration_level")),
    (PerformanceSelfAssessment, int, Key("Performance_self_assessment")),
    (Pauses1StartDate, DateTimeOffset, Key("Pauses_1_StartDate")),
    (Pauses1EndDate, DateTimeOffset, Key("Pauses_1_EndDate")),
    (Pauses2StartDate, DateTimeOffset, Key("Pauses_2_StartDate")),
    (Pauses2EndDate, DateTimeOffset, Key("Pauses_2_EndDate")),
    (DeviceScreenSize, float, Key("DeviceScreenSize")),
    (DeviceModel, QString, Key("DeviceModel")))

VELTARO_RECORD(KeyValuePairStringString,
    (Key, QString, ReadOnly),
    (Value, QString, ReadOnly))

VELTARO_RECORD(QuestionAnswerExportResponse,
    (SubjectUserName, QString),
    (SessionId, int),
    (AssignmentId, int),
    (AssignmentTitle, QString),
    (TrackTitle, QString),
    (QuestionAndAnswerTuples, List<KeyValuePairStringString>))

VELTARO_RECORD(FadeSessionStatsResponse,
    VELTARO_LOWER_CASE_EXPORT_HEAD_MEMBERS,
    (IOHits, int, Key("IO_Hits")),
    (IOFails, int, Key("IO_Fails")),
    (IOTimeouts, int, Key("IO_Timeouts")),
    (StartDateRetrieval, DateTimeOffset, Key("StartDate_retrieval")),
    (IO_HR, double, Key("IO_HR")),
    (IORTHits, double, Key("IO_RT_Hits")),
    (IO_FAR, double, Key("IO_FAR")),
    (IO_CHR, double, Key("IO_CHR")),
    (IO_DPRIME, double, Key("IO_DPRIME")),
    (IORTOldCorrect, double, Key("IO_RT_old_correct")),
    (IORTOldIncorrect, double, Key("IO_RT_old_incorrect")),
    (IORTNewCorrect, double, Key("IO_RT_new_correct")),
    (IORTNewIncorrect, double, Key("IO_RT_new_incorrect")),
    (IOUnsure, int, Key("IO_unsure")))

VELTARO_RECORD(PatternCompletionSessionStatsResponse,
    VELTARO_LOWER_CASE_EXPORT_HEAD_MEMBERS,
    (CorrectRespLearning, int, Key("correct_resp_learning")),
    (TimeoutLearning, int, Key("timeout_learning")),
    (InternalErrorLearning, int, Key("internal_error_learning")),
    (ExternalErrorLearning, int, Key("external_error_learning")),
    (RTCorrectRespLearning, double, Key("RT_correct_resp_learning")),
    (RTInternalErrorLearning, double, Key("RT_internal_error_learning")),
    (RTExternalErrorLearning, double, Key("RT_external_error_learning")),
    (StartDateRetrieval, DateTimeOffset, Key("StartDate_retrieval")),
    (CorrectRespLearned, int, Key("correct_resp_learned")),
    (InternalErrorLearned, int, Key("internal_error_learned")),
    (ExternalErrorLearned, int, Key("external_error_learned")),
    (RTCorrectRespLearned, double, Key("RT_correct_resp_learned")),
    (RTInternalErrorLearned, double, Key("RT_internal_error_learned")),
    (RTExternalErrorLearned, double, Key("RT_external_error_learned")),
    (RTCorrectRespAll, double, Key("RT_correct_resp_all")),
    (RTInternalErrorAll, double, Key("RT_internal_error_all")),
    (RTExternalErrorAll, double, Key("RT_external_error_all")))

VELTARO_RECORD(PatternSeparationSessionStatsResponse,
    VELTARO_EXPORT_HEAD_MEMBERS,
    (Level, QString, Key("Level")),
    VELTARO_DISCRIMINATION_EXPORT_MEMBERS)

VELTARO_RECORD(VisionTestSessionStatsResponse,
    VELTARO_EXPORT_HEAD_MEMBERS,
    (AllHR, double, Key("All_HR")),
    (AllFAR, double, Key("All_FAR")),
    (AllCHR, double, Key("All_CHR")),
    (PSRTOldCorrectObject, double, Key("PS_RT_old_correct_object")),
    (PSRTOldIncorrectObject, double, Key("PS_RT_old_incorrect_object")),
    (PSRTNewCorrectObject, double, Key("PS_RT_new_correct_object")),
    (PSRTNewIncorrectObject, double, Key("PS_RT_new_incorrect_object")),
    (Timeout, int, Key("Timeout")))

VELTARO_RECORD(DigitSymbolSessionStatsResponse,
    (SubjectUserName, QString),
    (SessionId, int),
    (TrackTitle, QString, Key("Track_Title")),
    (DateTime, DateTimeOffset, Key("DateTime")),
    (AssignmentId, int, Key("AssignmentId")),
    (AssignmentTitle, QString, Key("AssignmentTitle")),
    (CompletedSymbols, int),
    (CorrectSymbols, int),
    (IncidentalLearning, int))

VELTARO_RECORD(FaceNameSessionsStatsResponse,
    (SubjectUserName, QString),
    (SessionId, int),
    (TrackTitle, QString, Key("Track_Title")),
    (DateTimeLearning, DateTimeOffset, Key("DateTime_learning")),
    (AssignmentLearning, int, Key("Assignment_learning")),
    (AssignmentLearningTitle, QString, Key("Assignment_learning_title")),
    (DateTimeRetrieval, DateTimeOffset, Key("DateTime_Retrieval")),
    (FNHits, int, Key("FN_Hits")),
    (FNRTHits, double, Key("FN_RT_Hits")),
    (FNFails, int, Key("FN_Fails")),
    (FNRTFails, double, Key("FN_RT_Fails")),
    (FNTimeouts, int, Key("FN_Timeouts")),
    (RecognitionAccuracy, QString, Key("RecognitionAccuracy")))

VELTARO_RECORD(RepeatedLearningSessionStatsResponse,
    VELTARO_EXPORT_HEAD_MEMBERS,
    (Run, QString, Key("Run")),
    VELTARO_DISCRIMINATION_EXPORT_MEMBERS)

}
