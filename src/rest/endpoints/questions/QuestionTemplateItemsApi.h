/*
 * Manages the questions held as items of a question template. Items are added and listed under a
 * template id, then updated and deleted by their own id without naming the template. Adding
 * returns the typed question, but updating and deleting are declared with NoResult, so a caller
 * that needs the state after an update has to read the item again.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/QuestionCommands.h"
#include "rest/records/authoring/QuestionTemplates.h"
#include "rest/records/questions/Questions.h"

namespace Quorvane::Veltaro::Api {

/* The answer type is part of the URL and fixes the body and result types, so the caller must know
   it before reading or updating; listing and deleting need no type. Date-time bodies are the same
   records that ordinary questions use, while the other types have template commands of their own.
   A change to a date-time body therefore reaches both groups. */
class QuestionTemplateItemsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* The question id is declared before the template id although the URL has them the other way
       round, so the names make the pairing, not the positions: question 5 in template 3 ends in
       templates/3/items/date-time/5. The template id is text in these typed reads but an int when
       adding or listing. Time questions are read without a template id at all. */
    VELTARO_OPERATION(ApiV1QuestionsTemplatesByTemplateIdItemsDateTimeByQuestionIdGet, Get,
        "/api/v1/questions/templates/{templateId}/items/date-time/{questionId}", DateTimeQuestion,
        (Path, int, questionId), (Path, QString, templateId), (Query, bool, localized))
    VELTARO_OPERATION(ApiV1QuestionsTemplatesByTemplateIdItemsDateTimePost, Post,
        "/api/v1/questions/templates/{templateId}/items/date-time", DateTimeQuestion, (Path, int, templateId),
        (Body, CreateDateTimeQuestionRequest, request))
    VELTARO_OPERATION(ApiV1QuestionsTemplatesByTemplateIdItemsGet, Get,
        "/api/v1/questions/templates/{templateId}/items", List<QuestionSetTemplateItemResponse>,
        (Path, int, templateId))
    VELTARO_OPERATION(ApiV1QuestionsTemplatesByTemplateIdItemsMultipleChoiceByQuestionIdGet, Get,
        "/api/v1/questions/templates/{templateId}/items/multiple-choice/{questionId}", MultipleChoiceQuestion,
        (Path, int, questionId), (Path, QString, templateId), (Query, bool, localized))
    VELTARO_OPERATION(ApiV1QuestionsTemplatesByTemplateIdItemsMultipleChoicePost, Post,
        "/api/v1/questions/templates/{templateId}/items/multiple-choice", MultipleChoiceQuestion,
        (Path, int, templateId), (Body, AddMultipleChoiceTemplateQuestionCommand, command))
    VELTARO_OPERATION(ApiV1QuestionsTemplatesByTemplateIdItemsNumberByQuestionIdGet, Get,
        "/api/v1/questions/templates/{templateId}/items/number/{questionId}", NumberQuestion, (Path, int, questionId),
        (Path, QString, templateId), (Query, bool, localized))
    VELTARO_OPERATION(ApiV1QuestionsTemplatesByTemplateIdItemsNumberPost, Post,
        "/api/v1/questions/templates/{templateId}/items/number", NumberQuestion, (Path, int, templateId),
        (Body, AddNumberTemplateQuestionCommand, command))
    VELTARO_OPERATION(ApiV1QuestionsTemplatesByTemplateIdItemsTextByQuestionIdGet, Get,
        "/api/v1/questions/templates/{templateId}/items/text/{questionId}", TextQuestion, (Path, int, questionId),
        (Path, QString, templateId), (Query, bool, localized))
    VELTARO_OPERATION(ApiV1QuestionsTemplatesByTemplateIdItemsTextPost, Post,
        "/api/v1/questions/templates/{templateId}/items/text", TextQuestion, (Path, int, templateId),
        (Body, AddTextTemplateQuestionCommand, command))
    VELTARO_OPERATION(ApiV1QuestionsTemplatesByTemplateIdItemsTimePost, Post,
        "/api/v1/questions/templates/{templateId}/items/time", TimeQuestion, (Path, int, templateId),
        (Body, AddTimeTemplateQuestionCommand, command))
    VELTARO_OPERATION(ApiV1QuestionsTemplatesItemsByIdDelete, Delete, "/api/v1/questions/templates/items/{id}",
        NoResult, (Path, int, id))
    VELTARO_OPERATION(ApiV1QuestionsTemplatesItemsDateTimeByIdPut, Put,
        "/api/v1/questions/templates/items/date-time/{id}", NoResult, (Path, int, id),
        (Body, UpdateDateTimeQuestionRequest, request))
    VELTARO_OPERATION(ApiV1QuestionsTemplatesItemsMultipleChoiceByIdPut, Put,
        "/api/v1/questions/templates/items/multiple-choice/{id}", NoResult, (Path, int, id),
        (Body, UpdateMultipleChoiceTemplateQuestionCommand, command))
    VELTARO_OPERATION(ApiV1QuestionsTemplatesItemsNumberByIdPut, Put, "/api/v1/questions/templates/items/number/{id}",
        NoResult, (Path, int, id), (Body, UpdateNumberTemplateQuestionCommand, command))
    VELTARO_OPERATION(ApiV1QuestionsTemplatesItemsTextByIdPut, Put, "/api/v1/questions/templates/items/text/{id}",
        NoResult, (Path, int, id), (Body, UpdateTextTemplateQuestionCommand, command))
    VELTARO_OPERATION(ApiV1QuestionsTemplatesItemsTimeByIdPut, Put, "/api/v1/questions/templates/items/time/{id}",
        NoResult, (Path, int, id), (Body, UpdateTimeTemplateQuestionCommand, command))
    VELTARO_OPERATION(ApiV1QuestionsTemplatesItemsTimeByQuestionIdGet, Get,
        "/api/v1/questions/templates/items/time/{questionId}", TimeQuestion, (Path, int, questionId),
        (Query, bool, localized))
};

}
