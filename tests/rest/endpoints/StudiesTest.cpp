/*
 * Checks that the API classes turn each call into the expected HTTP request. Every test makes one
 * API object and hands what each WithHttpInfo call returns to Expect, along with the verb and path
 * it should have produced and, as template argument, the type the reply is read as. Calls that
 * send a body also name its kind, and two calls name a media type as a fourth argument. The paths
 * are literal strings, so letter case, escaping and query spelling are part of what is compared.
 */
#include "rest/endpoints/RoutesTest.h"
#include "rest/endpoints/studies/ExportApi.h"
#include "rest/endpoints/studies/LocalizationApi.h"
#include "rest/endpoints/studies/SchedulesApi.h"
#include "rest/endpoints/studies/StudiesApi.h"
#include "rest/endpoints/studies/StudyContactApi.h"
#include "rest/endpoints/studies/StudyLogosApi.h"
#include "rest/endpoints/studies/StudySettingsApi.h"

namespace Quorvane::Veltaro::Api {

TEST_F(RoutesTest, Export)
{
    // Binding the temporary to a const reference keeps the object alive until the end of the test,
    // so it stays valid for every call below. The other tests rely on the same lifetime rule.
    const auto& api = Swagger::ExportApi();
    // The threshold is a float, and 0.8f is really about 0.800000012. The query must carry the
    // short form 0.8, so writing out the widened double would fail here.
    Expect<List<DigitSymbolSessionStatsResponse>>(api.ApiV1ExportStudiesByStudyIdDigitSymbolGetWithHttpInfo(1, 0.8f),
        "GET /api/v1/Export/studies/1/digit-symbol?similarityThreshold=0.8");
    Expect<List<FaceNameSessionsStatsResponse>>(
        api.ApiV1ExportStudiesByStudyIdFaceNameGetWithHttpInfo(1), "GET /api/v1/Export/studies/1/face-name");
    Expect<List<FadeSessionStatsResponse>>(
        api.ApiV1ExportStudiesByStudyIdFadeGetWithHttpInfo(1), "GET /api/v1/Export/studies/1/fade");
    Expect<List<PatternCompletionSessionStatsResponse>>(
        api.ApiV1ExportStudiesByStudyIdPatternCompletionGetWithHttpInfo(1),
        "GET /api/v1/Export/studies/1/pattern-completion");
    Expect<List<PatternSeparationSessionStatsResponse>>(
        api.ApiV1ExportStudiesByStudyIdPatternSeparationGetWithHttpInfo(1),
        "GET /api/v1/Export/studies/1/pattern-separation");
    Expect<List<QuestionAnswerExportResponse>>(
        api.ApiV1ExportStudiesByStudyIdQuestionsGetWithHttpInfo(1), "GET /api/v1/Export/studies/1/questions");
    Expect<List<SessionSummaryExportResponse>>(api.ApiV1ExportStudiesByStudyIdSessionSummaryGetWithHttpInfo(1),
        "GET /api/v1/Export/studies/1/session-summary");
    Expect<List<VisionTestSessionStatsResponse>>(
        api.ApiV1ExportStudiesByStudyIdVisionTestGetWithHttpInfo(1), "GET /api/v1/Export/studies/1/vision-test");
}

// Several verbs share a path here: /diff takes PATCH without a result and POST with one, and the
// bare path takes GET, POST and PUT. A mixed-up verb would still form a known path, so the verb
// has to be part of the expected string.
TEST_F(RoutesTest, Localization)
{
    const auto& api = Swagger::LocalizationApi();
    Expect<NoResult>(api.ApiV1LocalizationByIdDeleteWithHttpInfo(1), "DELETE /api/v1/Localization/1");
    Expect<NoResult>(api.ApiV1LocalizationDiffPatchWithHttpInfo(Blank<ApplyLocalizationDifferenceRequest>()),
        "PATCH /api/v1/Localization/diff", JsonObject);
    Expect<LocalizationDifferenceResponse>(api.ApiV1LocalizationDiffPostWithHttpInfo(Blank<LocalizationDiffTarget>()),
        "POST /api/v1/Localization/diff", JsonObject);
    Expect<List<LocalizationResponse>>(api.ApiV1LocalizationGetWithHttpInfo(), "GET /api/v1/Localization");
    Expect<LocalizationResponse>(api.ApiV1LocalizationPostWithHttpInfo(Blank<UpsertLocalizationRequest>()),
        "POST /api/v1/Localization", JsonObject);
    Expect<LocalizationResponse>(api.ApiV1LocalizationPutWithHttpInfo(Blank<UpsertLocalizationRequest>()),
        "PUT /api/v1/Localization", JsonObject);
    // The reply is taken as plain text, not as a record, and text/csv is named for it. NoBody must
    // be spelled out because the media type comes after the body argument.
    Expect<QString>(api.ApiV1LocalizationUiGetWithHttpInfo(), "GET /api/v1/Localization/ui", NoBody, "text/csv");
}

TEST_F(RoutesTest, Schedules)
{
    const auto& api = Swagger::SchedulesApi();
    // The id is the study's, not a schedule's, as the segment before it says; hence the list in
    // the reply.
    Expect<List<ScheduleListItemResponse>>(
        api.ApiV1SchedulesStudyByStudyIdGetWithHttpInfo(1), "GET /api/v1/Schedules/study/1");
}

TEST_F(RoutesTest, Studies)
{
    const auto& api = Swagger::StudiesApi();
    Expect<NoResult>(api.ApiV1StudiesByIdDeleteWithHttpInfo(1), "DELETE /api/v1/Studies/1");
    // A bool goes into the query with a capital letter, so false becomes localized=False. It is
    // written out even when false, not dropped.
    Expect<StudyInfoResponse>(api.ApiV1StudiesByIdGetWithHttpInfo(1, false), "GET /api/v1/Studies/1?localized=False");
    Expect<StudyInfoResponse>(
        api.ApiV1StudiesByIdPutWithHttpInfo(1, Blank<ModifyStudyRequest>()), "PUT /api/v1/Studies/1", JsonObject);
    Expect<List<StudyLocalizationDTO>>(
        api.ApiV1StudiesByStudyIdLocalizationsGetWithHttpInfo(1), "GET /api/v1/Studies/1/localizations");
    Expect<StudiesDeletedListResponse>(api.ApiV1StudiesDeletedGetWithHttpInfo(), "GET /api/v1/Studies/deleted");
    Expect<NoResult>(
        api.ApiV1StudiesDeletedPutWithHttpInfo(Blank<ResumeStudyRequest>()), "PUT /api/v1/Studies/deleted", JsonObject);
    // The download itself is expected to give no record; the isReady path below it, with the same
    // id, does give one.
    Expect<NoResult>(
        api.ApiV1StudiesDownloadExportFileByIdGetWithHttpInfo(1), "GET /api/v1/Studies/downloadExportFile/1");
    Expect<StudyExportReadyResponse>(api.ApiV1StudiesDownloadExportFileByIdIsReadyGetWithHttpInfo(1),
        "GET /api/v1/Studies/downloadExportFile/1/isReady");
    // Ending a study has two forms: DELETE with the id in the path, and POST with a JSON body. The
    // end segment before the id keeps this path apart from the plain DELETE of study 1 above.
    Expect<NoResult>(api.ApiV1StudiesEndByIdDeleteWithHttpInfo(1), "DELETE /api/v1/Studies/end/1");
    Expect<NoResult>(
        api.ApiV1StudiesEndPostWithHttpInfo(Blank<EndStudyRequest>()), "POST /api/v1/Studies/end", JsonObject);
    Expect<StudiesListResponse>(api.ApiV1StudiesGetWithHttpInfo(), "GET /api/v1/Studies");
    Expect<StudyInfoResponse>(
        api.ApiV1StudiesPostWithHttpInfo(Blank<CreateStudyRequest>()), "POST /api/v1/Studies", JsonObject);
}

TEST_F(RoutesTest, StudyContact)
{
    const auto& api = Swagger::StudyContactApi();
    // These paths spell studies in lower case, unlike those of StudiesApi above. Deleting a
    // contact gives back a contact record, whereas deleting a study gives no result.
    Expect<StudyContactResponse>(api.ApiV1StudiesContactByIdDeleteWithHttpInfo(1), "DELETE /api/v1/studies/contact/1");
    Expect<StudyContactResponse>(api.ApiV1StudiesContactByIdGetWithHttpInfo(1), "GET /api/v1/studies/contact/1");
    Expect<StudyContactResponse>(api.ApiV1StudiesContactByIdPutWithHttpInfo(1, Blank<ModifyStudyContactRequest>()),
        "PUT /api/v1/studies/contact/1", JsonObject);
    Expect<StudyContactResponse>(api.ApiV1StudiesContactPostWithHttpInfo(Blank<CreateStudyContactRequest>()),
        "POST /api/v1/studies/contact", JsonObject);
}

TEST_F(RoutesTest, StudyLogos)
{
    const auto& api = Swagger::StudyLogosApi();
    // The position of the id decides its meaning: studies/1/logos takes a study id,
    // studies/logos/1 a logo id. Both are 1 here, so the order of the segments is what tells the
    // routes apart.
    Expect<List<StudyLogoResponse>>(api.ApiV1StudiesByStudyIdLogosGetWithHttpInfo(1), "GET /api/v1/studies/1/logos");
    // An uploaded image travels as form data, so the body kind differs from the JSON used for
    // records.
    Expect<StudyLogoResponse>(
        api.ApiV1StudiesByStudyIdLogosPostWithHttpInfo(1, Upload()), "POST /api/v1/studies/1/logos", "form image");
    Expect<StudyLogoResponse>(api.ApiV1StudiesLogosByIdDeleteWithHttpInfo(1), "DELETE /api/v1/studies/logos/1");
    Expect<NoResult>(
        api.ApiV1StudiesLogosByIdGetWithHttpInfo(1), "GET /api/v1/studies/logos/1", NoBody, "application/octet-stream");
    Expect<StudyLogoResponse>(
        api.ApiV1StudiesLogosByIdPutWithHttpInfo(1, Upload()), "PUT /api/v1/studies/logos/1", "form image");
}

TEST_F(RoutesTest, StudySettings)
{
    const auto& api = Swagger::StudySettingsApi();
    // The code is text placed in the path, so its slash has to be escaped: a/b becomes a%2Fb and
    // stays one segment. Unescaped it would give studies/1/a/b, which has one segment too many.
    Expect<StudySettingEntryResponse>(
        api.ApiV1SettingsStudiesByStudyIdByCodeGetWithHttpInfo(1, "a/b"), "GET /api/v1/settings/studies/1/a%2Fb");
    Expect<StudySettingEntryResponse>(
        api.ApiV1SettingsStudiesByStudyIdByCodePutWithHttpInfo(1, "a/b", Blank<UpdateSettingEntryRequest>()),
        "PUT /api/v1/settings/studies/1/a%2Fb", JsonObject);
    Expect<List<StudySettingEntryResponse>>(
        api.ApiV1SettingsStudiesByStudyIdGetWithHttpInfo(1), "GET /api/v1/settings/studies/1");
    Expect<StudySettingEntryResponse>(
        api.ApiV1SettingsStudiesByStudyIdPostWithHttpInfo(1, Blank<CreateSettingEntryRequest>()),
        "POST /api/v1/settings/studies/1", JsonObject);
}

}
