/*
 * Manages question templates themselves, apart from their items, and lists the template
 * categories. Creating and updating take different bodies but declare the same template response.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/authoring/QuestionTemplates.h"

namespace Quorvane::Veltaro::Api {

class QuestionTemplatesApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* The literal categories segment of a later call sits where this id goes. As id is an int, it
       cannot produce that word, so the two paths stay distinct. */
    VELTARO_OPERATION(
        ApiV1QuestionsTemplatesByIdDelete, Delete, "/api/v1/questions/templates/{id}", NoResult, (Path, int, id))
    VELTARO_OPERATION(ApiV1QuestionsTemplatesByIdGet, Get, "/api/v1/questions/templates/{id}",
        QuestionSetTemplateResponse, (Path, int, id))
    VELTARO_OPERATION(ApiV1QuestionsTemplatesByIdPut, Put, "/api/v1/questions/templates/{id}",
        QuestionSetTemplateResponse, (Path, int, id), (Body, UpsertQuestionSetTemplateRequest, request))
    VELTARO_OPERATION(ApiV1QuestionsTemplatesCategoriesGet, Get, "/api/v1/questions/templates/categories",
        List<QuestionSetTemplateCategoryResponse>)
    VELTARO_OPERATION(ApiV1QuestionsTemplatesGet, Get, "/api/v1/questions/templates", List<QuestionSetTemplateResponse>)
    VELTARO_OPERATION(ApiV1QuestionsTemplatesPost, Post, "/api/v1/questions/templates", QuestionSetTemplateResponse,
        (Body, CreateQuestionSetTemplateRequest, request))
};

}
