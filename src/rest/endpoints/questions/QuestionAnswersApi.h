/*
 * Posts answers to questions, with one call for each kind of answer value. The kind is fixed by
 * the URL and by the request type together, so the caller must pick the call that fits the
 * question.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/questions/QuestionAnswers.h"

namespace Quorvane::Veltaro::Api {

class QuestionAnswersApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* Neither question nor assignment id is in the URL, so the body has to carry whatever
       identifies the answer. Each response type matches the kind posted. */
    VELTARO_OPERATION(ApiV1AnswersQuestionsDateTimePost, Post, "/api/v1/answers/questions/date-time",
        QuestionAnswerDateTimeAnswerValue, (Body, SaveQuestionAnswerCommandDateTimeOffset, request))
    VELTARO_OPERATION(ApiV1AnswersQuestionsMultipleChoicePost, Post, "/api/v1/answers/questions/multiple-choice",
        QuestionAnswerMultipleChoiceQuestionAnswerValue,
        (Body, SaveQuestionAnswerCommandIEnumerableAnswerChoice, request))
    VELTARO_OPERATION(ApiV1AnswersQuestionsNumberPost, Post, "/api/v1/answers/questions/number",
        QuestionAnswerNumberAnswerValue, (Body, SaveQuestionAnswerCommandSingle, request))
    VELTARO_OPERATION(ApiV1AnswersQuestionsTextPost, Post, "/api/v1/answers/questions/text",
        QuestionAnswerSimpleQuestionAnswerValueString, (Body, SaveQuestionAnswerCommandString, request))
    VELTARO_OPERATION(ApiV1AnswersQuestionsTimePost, Post, "/api/v1/answers/questions/time",
        QuestionAnswerSimpleQuestionAnswerValueTimeSpan, (Body, SaveQuestionAnswerCommandTimeSpan, request))
};

}
