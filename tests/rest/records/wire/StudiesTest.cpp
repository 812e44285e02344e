#include "rest/records/studies/Studies.h"

#include "rest/records/studies/Exports.h"
#include "rest/records/studies/Localizations.h"
#include "rest/records/studies/StudyAdministration.h"
#include "rest/records/wire/WireForm.h"

namespace Quorvane::Veltaro::Api {

TEST(WireFormTest, Studies)
{
    // clang-format off
    ExpectWireForm<SessionSummaryExportResponse>(
        R"({"subjectUserName":"a","sessionId":1,"Assignment":1,"Assignment_title":"a","Vision_test_result":"a",)"
        R"("Subject_hasbeen_distracted":"a","Concentration_level":1,"Performance_self_assessment":1,)"
        R"("Pauses_1_StartDate":"2024-01-02T03:04:05+01:00","Pauses_1_EndDate":"2024-01-02T03:04:05+01:00",)"
        R"("Pauses_2_StartDate":"2024-01-02T03:04:05+01:00","Pauses_2_EndDate":"2024-01-02T03:04:05+01:00",)"
        R"("DeviceScreenSize":0.5,"DeviceModel":"a"})");
    ExpectWireForm<QuestionAnswerExportResponse>(
        R"({"subjectUserName":"a","sessionId":1,"assignmentId":1,"assignmentTitle":"a","trackTitle":"a",)"
        R"("questionAndAnswerTuples":[{}]})");
    ExpectWireForm<KeyValuePairStringString>(R"({"key":"a","value":"a"})");
    ExpectWireForm<FadeSessionStatsResponse>(
        R"({"subjectUserName":"a","sessionId":1,"StartDate_learning":"2024-01-02T03:04:05+01:00",)"
        R"("Assignment_learning":1,"Assignment_learning_title":"a","Track_Title":"a","IO_Hits":1,"IO_Fails":1,)"
        R"("IO_Timeouts":1,"StartDate_retrieval":"2024-01-02T03:04:05+01:00","IO_HR":0.25,"IO_RT_Hits":0.25,)"
        R"("IO_FAR":0.25,"IO_CHR":0.25,"IO_DPRIME":0.25,"IO_RT_old_correct":0.25,"IO_RT_old_incorrect":0.25,)"
        R"("IO_RT_new_correct":0.25,"IO_RT_new_incorrect":0.25,"IO_unsure":1})");
    ExpectWireForm<PatternCompletionSessionStatsResponse>(
        R"({"subjectUserName":"a","sessionId":1,"StartDate_learning":"2024-01-02T03:04:05+01:00",)"
        R"("Assignment_learning":1,"Assignment_learning_title":"a","Track_Title":"a","correct_resp_learning":1,)"
        R"("timeout_learning":1,"internal_error_learning":1,"external_error_learning":1,)"
        R"("RT_correct_resp_learning":0.25,"RT_internal_error_learning":0.25,"RT_external_error_learning":0.25,)"
        R"("StartDate_retrieval":"2024-01-02T03:04:05+01:00","correct_resp_learned":1,"internal_error_learned":1,)"
        R"("external_error_learned":1,"RT_correct_resp_learned":0.25,"RT_internal_error_learned":0.25,)"
        R"("RT_external_error_learned":0.25,"RT_correct_resp_all":0.25,"RT_internal_error_all":0.25,)"
        R"("RT_external_error_all":0.25})");
    ExpectWireForm<PatternSeparationSessionStatsResponse>(
        R"({"subjectUserName":"a","sessionId":1,"StartDate_Learning":"2024-01-02T03:04:05+01:00",)"
        R"("Assignment_Learning":1,"Assignment_Learning_Title":"a","Track_Title":"a","Level":"a","Object_HR":0.25,)"
        R"("Object_FAR":0.25,"Object_CHR":0.25,"Object_Timeout":1,"Scene_HR":0.25,"Scene_FAR":0.25,)"
        R"("Scene_CHR":0.25,"Scene_Timeout":1,"All_HR":0.25,"All_FAR":0.25,"All_CHR":0.25,)"
        R"("PS_RT_old_correct_object":0.25,"PS_RT_old_incorrect_object":0.25,"PS_RT_new_correct_object":0.25,)"
        R"("PS_RT_new_incorrect_object":0.25,"PS_RT_old_correct_scene":0.25,"PS_RT_old_incorrect_scene":0.25,)"
        R"("PS_RT_new_correct_scene":0.25,"PS_RT_new_incorrect_scene":0.25})");
    ExpectWireForm<VisionTestSessionStatsResponse>(
        R"({"subjectUserName":"a","sessionId":1,"StartDate_Learning":"2024-01-02T03:04:05+01:00",)"
        R"("Assignment_Learning":1,"Assignment_Learning_Title":"a","Track_Title":"a","All_HR":0.25,"All_FAR":0.25,)"
        R"("All_CHR":0.25,"PS_RT_old_correct_object":0.25,"PS_RT_old_incorrect_object":0.25,)"
        R"("PS_RT_new_correct_object":0.25,"PS_RT_new_incorrect_object":0.25,"Timeout":1})");
    ExpectWireForm<DigitSymbolSessionStatsResponse>(
        R"({"subjectUserName":"a","sessionId":1,"Track_Title":"a","DateTime":"2024-01-02T03:04:05+01:00",)"
        R"("AssignmentId":1,"AssignmentTitle":"a","completedSymbols":1,"correctSymbols":1,"incidentalLearning":1})");
    ExpectWireForm<FaceNameSessionsStatsResponse>(
        R"({"subjectUserName":"a","sessionId":1,"Track_Title":"a","DateTime_learning":"2024-01-02T03:04:05+01:00",)"
        R"("Assignment_learning":1,"Assignment_learning_title":"a","DateTime_Retrieval":"2024-01-02T03:04:05+01:00",)"
        R"("FN_Hits":1,"FN_RT_Hits":0.25,"FN_Fails":1,"FN_RT_Fails":0.25,"FN_Timeouts":1,)"
        R"("RecognitionAccuracy":"a"})");
    ExpectWireForm<RepeatedLearningSessionStatsResponse>(
        R"({"subjectUserName":"a","sessionId":1,"StartDate_Learning":"2024-01-02T03:04:05+01:00",)"
        R"("Assignment_Learning":1,"Assignment_Learning_Title":"a","Track_Title":"a","Run":"a","Object_HR":0.25,)"
        R"("Object_FAR":0.25,"Object_CHR":0.25,"Object_Timeout":1,"Scene_HR":0.25,"Scene_FAR":0.25,)"
        R"("Scene_CHR":0.25,"Scene_Timeout":1,"All_HR":0.25,"All_FAR":0.25,"All_CHR":0.25,)"
        R"("PS_RT_old_correct_object":0.25,"PS_RT_old_incorrect_object":0.25,"PS_RT_new_correct_object":0.25,)"
        R"("PS_RT_new_incorrect_object":0.25,"PS_RT_old_correct_scene":0.25,"PS_RT_old_incorrect_scene":0.25,)"
        R"("PS_RT_new_correct_scene":0.25,"PS_RT_new_incorrect_scene":0.25})");
    ExpectWireForm<UpsertLocalizationRequest>(
        R"({"category":"All","resourceKey":"a","languageCode":"a","text":"a"})", "ResourceKey,LanguageCode,Text");
    ExpectWireForm<LocalizationResponse>(
        R"({"category":"All","id":1,"modified":"2024-01-02T03:04:05+01:00","resourceKey":"a","languageCode":"a",)"
        R"("text":"a"})", "ResourceKey,LanguageCode,Text");
    ExpectWireForm<LocalizationDiffTarget>(R"({"target":"a"})");
    ExpectWireForm<LocalizationDifferenceResponse>(R"({"added":[{}],"modified":[{}],"deleted":[{}]})");
    ExpectWireForm<ModifiedLocalizationResponse>(R"({"oldValue":{},"newValue":{}})");
    ExpectWireForm<ApplyLocalizationDifferenceRequest>(R"({"added":[{}],"modified":[{}],"deleted":[{}]})");
    ExpectWireForm<StudyInfoResponse>(
        R"({"id":1,"code":"a","createdBy":{},"createdOn":"2024-01-02T03:04:05+01:00","subjectsLimit":{},)"
        R"("studyDeletionAt":"2024-01-02T03:04:05+01:00","studyEndedAt":"2024-01-02T03:04:05+01:00",)"
        R"("staticStimuliList":true,"title":"a","isCitizenScience":true,"description":"a","companion":true,)"
        R"("supportedLanguages":["a"]})", "Title");
    ExpectWireForm<StudyAuthor>(R"({"id":1,"userName":"a","firstName":"a","lastName":"a"})");
    ExpectWireForm<SubjectsLimit>(R"({"maxSubjects":1,"subjectSlotsTaken":1})");
    ExpectWireForm<StudyContactResponse>(
        R"({"studyId":1,"firstName":"a","lastName":"a","degree":"a","institute":"a","email":"a",)"
        R"("phoneNumber":"a"})");
    ExpectWireForm<StudyLogoResponse>(R"({"id":1,"contentType":"a"})");
    ExpectWireForm<ModifyStudyRequest>(
        R"({"subjectsLimit":1,"studyLocalizations":[{}],"title":"a","isCitizenScience":true,"description":"a",)"
        R"("companion":true,"supportedLanguages":["a"]})", "Title");
    ExpectWireForm<StudyLocalizationDTO>(R"({"description":"a","languageCode":"a"})");
    ExpectWireForm<StudiesListResponse>(R"({"studies":[{}]})");
    ExpectWireForm<StudyListItemResponse>(
        R"({"id":1,"title":"a","code":"a","isCitizenScience":true,"createdOn":"2024-01-02T03:04:05+01:00",)"
        R"("subjectsLimit":{},"studyEndedAt":"2024-01-02T03:04:05+01:00",)"
        R"("studyDeletionAt":"2024-01-02T03:04:05+01:00","companion":true,"staticStimuliList":true})");
    ExpectWireForm<StudiesDeletedListResponse>(R"({"deletedStudies":[{}]})");
    ExpectWireForm<StudiesDeletedItemResponse>(
        R"({"deletedAt":"2024-01-02T03:04:05+01:00","studyId":1,"title":"a","code":"a","isCitizenScience":true})");
    ExpectWireForm<StudyExportReadyResponse>(R"({"fileReadyForDownload":true})");
    ExpectWireForm<ModifyStudyContactRequest>(
        R"({"firstName":"a","lastName":"a","degree":"a","institute":"a","phoneNumber":"a","email":"a"})", "FirstName,LastName");
    ExpectWireForm<StudySettingEntryResponse>(R"({"code":"AnswerDelayTime","value":"a"})");
    ExpectWireForm<ScheduleListItemResponse>(R"({"id":1,"title":"a"})");
    ExpectWireForm<CreateStudyRequest>(
        R"({"staticStimuliList":true,"subjectsLimit":1,"studyLocalizations":[{}],"title":"a",)"
        R"("isCitizenScience":true,"description":"a","companion":true,"supportedLanguages":["a"]})", "Title");
    ExpectWireForm<CreateStudyContactRequest>(
        R"({"studyId":1,"firstName":"a","lastName":"a","degree":"a","institute":"a","phoneNumber":"a",)"
        R"("email":"a"})", "FirstName,LastName");
    ExpectWireForm<EndStudyRequest>(R"({"studyId":1,"isEnded":true})");
    ExpectWireForm<ResumeStudyRequest>(R"({"studyId":1})");
    ExpectWireForm<CreateSettingEntryRequest>(R"({"code":"AnswerDelayTime","value":"a"})");
    ExpectWireForm<UpdateSettingEntryRequest>(R"({"value":"a"})");
    // clang-format on
}

}
