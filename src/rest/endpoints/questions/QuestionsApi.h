/*
 * Manages questions that belong to studies. A question is created under a study id, in a call
 * chosen by its answer type, and afterwards read, updated and deleted by its own id without the
 * study. Creation returns the typed question, while updates are declared with NoResult, so the new
 * state must be read back when it is needed.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/QuestionCommands.h"
#include "rest/records/questions/Questions.h"

namespace Quorvane::Veltaro::Api {

/* There is no read by id that works for every type, so a caller has to know the answer type to
   pick the right call and result record. Lists come either for all questions or for one study and
   question type, and both use the same list item record. */
class QuestionsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* The paths here spell Questions with a capital, unlike the lowercase segment in the template
       and step groups. URL paths are case-sensitive by standard, so keep the spelling when adding
       calls. Deleting question 9 goes to Questions/9 whatever its type, while updating it as a
       number goes to Questions/number/9. The typed reads also take a localized flag in the query,
       not in the path. */
    VELTARO_OPERATION(ApiV1QuestionsByIdDelete, Delete, "/api/v1/Questions/{id}", NoResult, (Path, int, id))
    VELTARO_OPERATION(ApiV1QuestionsDateTimeByIdPut, Put, "/api/v1/Questions/date-time/{id}", NoResult, (Path, int, id),
        (Body, UpdateDateTimeQuestionRequest, request))
    VELTARO_OPERATION(ApiV1QuestionsDateTimeByQuestionIdGet, Get, "/api/v1/Questions/date-time/{questionId}",
        DateTimeQuestion, (Path, int, questionId), (Query, bool, localized))
    VELTARO_OPERATION(ApiV1QuestionsGet, Get, "/api/v1/Questions", List<QuestionsListItem>)
    VELTARO_OPERATION(ApiV1QuestionsMultipleChoiceByIdPut, Put, "/api/v1/Questions/multiple-choice/{id}", NoResult,
        (Path, int, id), (Body, UpdateMultipleChoiceQuestionCommand, command))
    VELTARO_OPERATION(ApiV1QuestionsMultipleChoiceByQuestionIdGet, Get,
        "/api/v1/Questions/multiple-choice/{questionId}", MultipleChoiceQuestion, (Path, int, questionId),
        (Query, bool, localized))
    VELTARO_OPERATION(ApiV1QuestionsNumberByIdPut, Put, "/api/v1/Questions/number/{id}", NoResult, (Path, int, id),
        (Body, UpdateNumberQuestionCommand, command))
    VELTARO_OPERATION(ApiV1QuestionsNumberByQuestionIdGet, Get, "/api/v1/Questions/number/{questionId}", NumberQuestion,
        (Path, int, questionId), (Query, bool, localized))
    VELTARO_OPERATION(ApiV1QuestionsStudiesByStudyIdDateTimePost, Post, "/api/v1/Questions/studies/{studyId}/date-time",
        DateTimeQuestion, (Path, int, studyId), (Body, CreateDateTimeQuestionRequest, request))
    VELTARO_OPERATION(ApiV1QuestionsStudiesByStudyIdMultipleChoicePost, Post,
        "/api/v1/Questions/studies/{studyId}/multiple-choice", MultipleChoiceQuestion, (Path, int, studyId),
        (Body, AddMultipleChoiceQuestionCommand, command))
    VELTARO_OPERATION(ApiV1QuestionsStudiesByStudyIdNumberPost, Post, "/api/v1/Questions/studies/{studyId}/number",
        NumberQuestion, (Path, int, studyId), (Body, AddNumberQuestionCommand, command))
    VELTARO_OPERATION(ApiV1QuestionsStudiesByStudyIdQuestionTypesByQuestionTypeGet, Get,
        "/api/v1/Questions/studies/{studyId}/questionTypes/{questionType}", List<QuestionsListItem>,
        (Path, int, studyId), (Path, QString, questionType))
    VELTARO_OPERATION(ApiV1QuestionsStudiesByStudyIdTextPost, Post, "/api/v1/Questions/studies/{studyId}/text",
        TextQuestion, (Path, int, studyId), (Body, AddTextQuestionCommand, command))
    VELTARO_OPERATION(ApiV1QuestionsStudiesByStudyIdTimePost, Post, "/api/v1/Questions/studies/{studyId}/time",
        TimeQuestion, (Path, int, studyId), (Body, AddTimeQuestionCommand, command))
    VELTARO_OPERATION(ApiV1QuestionsTextByIdPut, Put, "/api/v1/Questions/text/{id}", NoResult, (Path, int, id),
        (Body, UpdateTextQuestionCommand, command))
    VELTARO_OPERATION(ApiV1QuestionsTextByQuestionIdGet, Get, "/api/v1/Questions/text/{questionId}", TextQuestion,
        (Path, int, questionId), (Query, bool, localized))
    VELTARO_OPERATION(ApiV1QuestionsTimeByIdPut, Put, "/api/v1/Questions/time/{id}", NoResult, (Path, int, id),
        (Body, UpdateTimeQuestionCommand, command))
    VELTARO_OPERATION(ApiV1QuestionsTimeByQuestionIdGet, Get, "/api/v1/Questions/time/{questionId}", TimeQuestion,
        (Path, int, questionId), (Query, bool, localized))
};

}
