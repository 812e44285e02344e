/*
 * Reads the localizations of a question by its answer type and deletes one by language. The reads
 * take no language code and return a list, whereas the delete names the language but not the
 * answer type.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/QuestionLocalizations.h"

namespace Quorvane::Veltaro::Api {

/* Date, number, text and time share one localization record, while date-time and multiple-choice
   have their own. A change to the shared record reaches four reads. */
class QuestionLocalizationsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* Question 12 and code de give the path end localizations/12/de. The language code is text and
       the question id an int, so the arguments cannot be swapped unnoticed. */
    VELTARO_OPERATION(ApiV1QuestionsLocalizationsByQuestionIdByLanguageCodeDelete, Delete,
        "/api/v1/questions/localizations/{questionId}/{languageCode}", NoResult, (Path, int, questionId),
        (Path, QString, languageCode))
    VELTARO_OPERATION(ApiV1QuestionsLocalizationsDateByQuestionIdGet, Get,
        "/api/v1/questions/localizations/date/{questionId}",
        List<QuestionLocalizationResponseAnswerSettingsLocalization>, (Path, int, questionId))
    VELTARO_OPERATION(ApiV1QuestionsLocalizationsDateTimeByQuestionIdGet, Get,
        "/api/v1/questions/localizations/date-time/{questionId}",
        List<QuestionLocalizationResponseDateTimeAnswerSettingsLocalization>, (Path, int, questionId))
    VELTARO_OPERATION(ApiV1QuestionsLocalizationsMultipleChoiceByQuestionIdGet, Get,
        "/api/v1/questions/localizations/multiple-choice/{questionId}",
        List<QuestionLocalizationResponseMultipleChoiceAnswersLocalization>, (Path, int, questionId))
    VELTARO_OPERATION(ApiV1QuestionsLocalizationsNumberByQuestionIdGet, Get,
        "/api/v1/questions/localizations/number/{questionId}",
        List<QuestionLocalizationResponseAnswerSettingsLocalization>, (Path, int, questionId))
    VELTARO_OPERATION(ApiV1QuestionsLocalizationsTextByQuestionIdGet, Get,
        "/api/v1/questions/localizations/text/{questionId}",
        List<QuestionLocalizationResponseAnswerSettingsLocalization>, (Path, int, questionId))
    VELTARO_OPERATION(ApiV1QuestionsLocalizationsTimeByQuestionIdGet, Get,
        "/api/v1/questions/localizations/time/{questionId}",
        List<QuestionLocalizationResponseAnswerSettingsLocalization>, (Path, int, questionId))
};

}
