/*
 * Checks the client's question endpoints: answers, localizations, questions, steps, templates with
 * their items, and static steps. Every call is passed to Expect with its result type and the verb
 * and path it should produce; PUT and POST calls add a Blank body and JsonObject, while GET and
 * DELETE calls have neither. Beyond plain ids, the expected strings fix three formatting rules:
 * text values in the path are percent-encoded, booleans go into the query as capitalised words,
 * and letter case in the path is kept. The test names must stay unique within RoutesTest, across
 * the paradigm tests in the same namespace too.
 */
#include "rest/endpoints/RoutesTest.h"
#include "rest/endpoints/questions/QuestionAnswersApi.h"
#include "rest/endpoints/questions/QuestionLocalizationsApi.h"
#include "rest/endpoints/questions/QuestionStepsApi.h"
#include "rest/endpoints/questions/QuestionTemplateItemsApi.h"
#include "rest/endpoints/questions/QuestionTemplatesApi.h"
#include "rest/endpoints/questions/QuestionsApi.h"
#include "rest/endpoints/questions/StaticStepsApi.h"

namespace Quorvane::Veltaro::Api {

// Each kind of answer value has its own route and its own pair of request and response types. The
// value type is thus fixed by the method called, not by a field in a common request.
TEST_F(RoutesTest, QuestionAnswers)
{
    const auto& api = Swagger::QuestionAnswersApi();
    Expect<QuestionAnswerDateTimeAnswerValue>(
        api.ApiV1AnswersQuestionsDateTimePostWithHttpInfo(Blank<SaveQuestionAnswerCommandDateTimeOffset>()),
        "POST /api/v1/answers/questions/date-time", JsonObject);
    // The request name refers to a collection of AnswerChoice, while the response is the
    // multiple-choice answer value. The two type names share little, so they have to be matched
    // through this route.
    Expect<QuestionAnswerMultipleChoiceQuestionAnswerValue>(
        api.ApiV1AnswersQuestionsMultipleChoicePostWithHttpInfo(
            Blank<SaveQuestionAnswerCommandIEnumerableAnswerChoice>()),
        "POST /api/v1/answers/questions/multiple-choice", JsonObject);
    Expect<QuestionAnswerNumberAnswerValue>(
        api.ApiV1AnswersQuestionsNumberPostWithHttpInfo(Blank<SaveQuestionAnswerCommandSingle>()),
        "POST /api/v1/answers/questions/number", JsonObject);
    // Text and time answers both use the SimpleQuestionAnswerValue response family and differ in
    // the suffix, String here and TimeSpan below.
    Expect<QuestionAnswerSimpleQuestionAnswerValueString>(
        api.ApiV1AnswersQuestionsTextPostWithHttpInfo(Blank<SaveQuestionAnswerCommandString>()),
        "POST /api/v1/answers/questions/text", JsonObject);
    Expect<QuestionAnswerSimpleQuestionAnswerValueTimeSpan>(
        api.ApiV1AnswersQuestionsTimePostWithHttpInfo(Blank<SaveQuestionAnswerCommandTimeSpan>()),
        "POST /api/v1/answers/questions/time", JsonObject);
}

TEST_F(RoutesTest, QuestionLocalizations)
{
    const auto& api = Swagger::QuestionLocalizationsApi();
    // The slash in "a/b" must be sent as %2F. Left as it is, it would split the language code into
    // two path segments and the route would read localizations/1/a/b.
    Expect<NoResult>(api.ApiV1QuestionsLocalizationsByQuestionIdByLanguageCodeDeleteWithHttpInfo(1, "a/b"),
        "DELETE /api/v1/questions/localizations/1/a%2Fb");
    // The date, number, text and time routes all return the same AnswerSettingsLocalization list
    // type, so only the path segment tells them apart.
    Expect<List<QuestionLocalizationResponseAnswerSettingsLocalization>>(
        api.ApiV1QuestionsLocalizationsDateByQuestionIdGetWithHttpInfo(1),
        "GET /api/v1/questions/localizations/date/1");
    // Date-time does not share the type used for plain dates. It has its own localization type,
    // and its segment is hyphenated.
    Expect<List<QuestionLocalizationResponseDateTimeAnswerSettingsLocalization>>(
        api.ApiV1QuestionsLocalizationsDateTimeByQuestionIdGetWithHttpInfo(1),
        "GET /api/v1/questions/localizations/date-time/1");
    Expect<List<QuestionLocalizationResponseMultipleChoiceAnswersLocalization>>(
        api.ApiV1QuestionsLocalizationsMultipleChoiceByQuestionIdGetWithHttpInfo(1),
        "GET /api/v1/questions/localizations/multiple-choice/1");
    Expect<List<QuestionLocalizationResponseAnswerSettingsLocalization>>(
        api.ApiV1QuestionsLocalizationsNumberByQuestionIdGetWithHttpInfo(1),
        "GET /api/v1/questions/localizations/number/1");
    Expect<List<QuestionLocalizationResponseAnswerSettingsLocalization>>(
        api.ApiV1QuestionsLocalizationsTextByQuestionIdGetWithHttpInfo(1),
        "GET /api/v1/questions/localizations/text/1");
    Expect<List<QuestionLocalizationResponseAnswerSettingsLocalization>>(
        api.ApiV1QuestionsLocalizationsTimeByQuestionIdGetWithHttpInfo(1),
        "GET /api/v1/questions/localizations/time/1");
}

// This API writes "Questions" with a capital letter in its paths, while the other APIs tested here
// use "questions". The expected strings keep the difference, so the case should not be evened out.
TEST_F(RoutesTest, Questions)
{
    const auto& api = Swagger::QuestionsApi();
    Expect<NoResult>(api.ApiV1QuestionsByIdDeleteWithHttpInfo(1), "DELETE /api/v1/Questions/1");
    // Updates of all five question kinds return NoResult, while creation below returns the
    // question itself.
    Expect<NoResult>(api.ApiV1QuestionsDateTimeByIdPutWithHttpInfo(1, Blank<UpdateDateTimeQuestionRequest>()),
        "PUT /api/v1/Questions/date-time/1", JsonObject);
    // The flag is passed as false and still appears in the query, written "False" with a capital
    // F. A default value is therefore not dropped, and a lowercase "false" would not match.
    Expect<DateTimeQuestion>(api.ApiV1QuestionsDateTimeByQuestionIdGetWithHttpInfo(1, false),
        "GET /api/v1/Questions/date-time/1?localized=False");
    Expect<List<QuestionsListItem>>(api.ApiV1QuestionsGetWithHttpInfo(), "GET /api/v1/Questions");
    Expect<NoResult>(
        api.ApiV1QuestionsMultipleChoiceByIdPutWithHttpInfo(1, Blank<UpdateMultipleChoiceQuestionCommand>()),
        "PUT /api/v1/Questions/multiple-choice/1", JsonObject);
    Expect<MultipleChoiceQuestion>(api.ApiV1QuestionsMultipleChoiceByQuestionIdGetWithHttpInfo(1, false),
        "GET /api/v1/Questions/multiple-choice/1?localized=False");
    Expect<NoResult>(api.ApiV1QuestionsNumberByIdPutWithHttpInfo(1, Blank<UpdateNumberQuestionCommand>()),
        "PUT /api/v1/Questions/number/1", JsonObject);
    Expect<NumberQuestion>(api.ApiV1QuestionsNumberByQuestionIdGetWithHttpInfo(1, false),
        "GET /api/v1/Questions/number/1?localized=False");
    // Creation goes through a study: the 1 is the study id here, whereas in the PUT and GET routes
    // above it is the id of a question.
    Expect<DateTimeQuestion>(
        api.ApiV1QuestionsStudiesByStudyIdDateTimePostWithHttpInfo(1, Blank<CreateDateTimeQuestionRequest>()),
        "POST /api/v1/Questions/studies/1/date-time", JsonObject);
    Expect<MultipleChoiceQuestion>(
        api.ApiV1QuestionsStudiesByStudyIdMultipleChoicePostWithHttpInfo(1, Blank<AddMultipleChoiceQuestionCommand>()),
        "POST /api/v1/Questions/studies/1/multiple-choice", JsonObject);
    Expect<NumberQuestion>(
        api.ApiV1QuestionsStudiesByStudyIdNumberPostWithHttpInfo(1, Blank<AddNumberQuestionCommand>()),
        "POST /api/v1/Questions/studies/1/number", JsonObject);
    // The question type is free text and is encoded like the language code, "a/b" becoming a%2Fb.
    // The segment before it is "questionTypes" in camel case, unlike the hyphenated segments
    // elsewhere.
    Expect<List<QuestionsListItem>>(
        api.ApiV1QuestionsStudiesByStudyIdQuestionTypesByQuestionTypeGetWithHttpInfo(1, "a/b"),
        "GET /api/v1/Questions/studies/1/questionTypes/a%2Fb");
    Expect<TextQuestion>(api.ApiV1QuestionsStudiesByStudyIdTextPostWithHttpInfo(1, Blank<AddTextQuestionCommand>()),
        "POST /api/v1/Questions/studies/1/text", JsonObject);
    Expect<TimeQuestion>(api.ApiV1QuestionsStudiesByStudyIdTimePostWithHttpInfo(1, Blank<AddTimeQuestionCommand>()),
        "POST /api/v1/Questions/studies/1/time", JsonObject);
    Expect<NoResult>(api.ApiV1QuestionsTextByIdPutWithHttpInfo(1, Blank<UpdateTextQuestionCommand>()),
        "PUT /api/v1/Questions/text/1", JsonObject);
    Expect<TextQuestion>(
        api.ApiV1QuestionsTextByQuestionIdGetWithHttpInfo(1, false), "GET /api/v1/Questions/text/1?localized=False");
    Expect<NoResult>(api.ApiV1QuestionsTimeByIdPutWithHttpInfo(1, Blank<UpdateTimeQuestionCommand>()),
        "PUT /api/v1/Questions/time/1", JsonObject);
    Expect<TimeQuestion>(
        api.ApiV1QuestionsTimeByQuestionIdGetWithHttpInfo(1, false), "GET /api/v1/Questions/time/1?localized=False");
}

// Steps with a multiple-choice dependency have separate routes and request types, but all creating
// and updating calls return the same QuestionStepResponse.
TEST_F(RoutesTest, QuestionSteps)
{
    const auto& api = Swagger::QuestionStepsApi();
    Expect<NoResult>(api.ApiV1QuestionsStepsByStepIdDeleteWithHttpInfo(1), "DELETE /api/v1/questions/steps/1");
    Expect<QuestionStepResponse>(api.ApiV1QuestionsStepsByStepIdPutWithHttpInfo(1, Blank<UpdateQuestionStepRequest>()),
        "PUT /api/v1/questions/steps/1", JsonObject);
    // The id comes last, after "dependency/multiple-choice", and not straight after "steps" as in
    // the plain update.
    Expect<QuestionStepResponse>(api.ApiV1QuestionsStepsDependencyMultipleChoiceByStepIdPutWithHttpInfo(
                                     1, Blank<UpdateQuestionStepRequestMultipleChoiceDependencyViewModel>()),
        "PUT /api/v1/questions/steps/dependency/multiple-choice/1", JsonObject);
    Expect<QuestionStepResponse>(api.ApiV1QuestionsStepsDependencyMultipleChoicePostWithHttpInfo(
                                     Blank<CreateQuestionStepRequestMultipleChoiceDependencyViewModel>()),
        "POST /api/v1/questions/steps/dependency/multiple-choice", JsonObject);
    Expect<QuestionStepResponse>(api.ApiV1QuestionsStepsPostWithHttpInfo(Blank<CreateQuestionStepRequest>()),
        "POST /api/v1/questions/steps", JsonObject);
}

TEST_F(RoutesTest, QuestionTemplateItems)
{
    const auto& api = Swagger::QuestionTemplateItemsApi();
    // The arguments are not in path order: the question id comes first and the template id second.
    // With 1 and "a/b" the path must read templates/a%2Fb/items/date-time/1. The template id is
    // text in these lookups and so is encoded.
    Expect<DateTimeQuestion>(
        api.ApiV1QuestionsTemplatesByTemplateIdItemsDateTimeByQuestionIdGetWithHttpInfo(1, "a/b", false),
        "GET /api/v1/questions/templates/a%2Fb/items/date-time/1?localized=False");
    // Here the template id is the first argument and is given as the number 1, in contrast to the
    // lookup above. The body type is the one also used to create a date-time question in a study.
    Expect<DateTimeQuestion>(
        api.ApiV1QuestionsTemplatesByTemplateIdItemsDateTimePostWithHttpInfo(1, Blank<CreateDateTimeQuestionRequest>()),
        "POST /api/v1/questions/templates/1/items/date-time", JsonObject);
    Expect<List<QuestionSetTemplateItemResponse>>(
        api.ApiV1QuestionsTemplatesByTemplateIdItemsGetWithHttpInfo(1), "GET /api/v1/questions/templates/1/items");
    Expect<MultipleChoiceQuestion>(
        api.ApiV1QuestionsTemplatesByTemplateIdItemsMultipleChoiceByQuestionIdGetWithHttpInfo(1, "a/b", false),
        "GET /api/v1/questions/templates/a%2Fb/items/multiple-choice/1?localized=False");
    Expect<MultipleChoiceQuestion>(api.ApiV1QuestionsTemplatesByTemplateIdItemsMultipleChoicePostWithHttpInfo(
                                       1, Blank<AddMultipleChoiceTemplateQuestionCommand>()),
        "POST /api/v1/questions/templates/1/items/multiple-choice", JsonObject);
    Expect<NumberQuestion>(
        api.ApiV1QuestionsTemplatesByTemplateIdItemsNumberByQuestionIdGetWithHttpInfo(1, "a/b", false),
        "GET /api/v1/questions/templates/a%2Fb/items/number/1?localized=False");
    Expect<NumberQuestion>(api.ApiV1QuestionsTemplatesByTemplateIdItemsNumberPostWithHttpInfo(
                               1, Blank<AddNumberTemplateQuestionCommand>()),
        "POST /api/v1/questions/templates/1/items/number", JsonObject);
    Expect<TextQuestion>(api.ApiV1QuestionsTemplatesByTemplateIdItemsTextByQuestionIdGetWithHttpInfo(1, "a/b", false),
        "GET /api/v1/questions/templates/a%2Fb/items/text/1?localized=False");
    Expect<TextQuestion>(
        api.ApiV1QuestionsTemplatesByTemplateIdItemsTextPostWithHttpInfo(1, Blank<AddTextTemplateQuestionCommand>()),
        "POST /api/v1/questions/templates/1/items/text", JsonObject);
    // Time items are created under a template like the others, but their lookup at the end of this
    // test has no template id in its path.
    Expect<TimeQuestion>(
        api.ApiV1QuestionsTemplatesByTemplateIdItemsTimePostWithHttpInfo(1, Blank<AddTimeTemplateQuestionCommand>()),
        "POST /api/v1/questions/templates/1/items/time", JsonObject);
    Expect<NoResult>(
        api.ApiV1QuestionsTemplatesItemsByIdDeleteWithHttpInfo(1), "DELETE /api/v1/questions/templates/items/1");
    // Once an item exists, it is updated by its own id under templates/items, without naming the
    // template.
    Expect<NoResult>(
        api.ApiV1QuestionsTemplatesItemsDateTimeByIdPutWithHttpInfo(1, Blank<UpdateDateTimeQuestionRequest>()),
        "PUT /api/v1/questions/templates/items/date-time/1", JsonObject);
    Expect<NoResult>(api.ApiV1QuestionsTemplatesItemsMultipleChoiceByIdPutWithHttpInfo(
                         1, Blank<UpdateMultipleChoiceTemplateQuestionCommand>()),
        "PUT /api/v1/questions/templates/items/multiple-choice/1", JsonObject);
    Expect<NoResult>(
        api.ApiV1QuestionsTemplatesItemsNumberByIdPutWithHttpInfo(1, Blank<UpdateNumberTemplateQuestionCommand>()),
        "PUT /api/v1/questions/templates/items/number/1", JsonObject);
    Expect<NoResult>(
        api.ApiV1QuestionsTemplatesItemsTextByIdPutWithHttpInfo(1, Blank<UpdateTextTemplateQuestionCommand>()),
        "PUT /api/v1/questions/templates/items/text/1", JsonObject);
    Expect<NoResult>(
        api.ApiV1QuestionsTemplatesItemsTimeByIdPutWithHttpInfo(1, Blank<UpdateTimeTemplateQuestionCommand>()),
        "PUT /api/v1/questions/templates/items/time/1", JsonObject);
    // Takes only the question id and the flag, so the path is templates/items/time/1, which
    // matches the PUT above apart from the verb and the query.
    Expect<TimeQuestion>(api.ApiV1QuestionsTemplatesItemsTimeByQuestionIdGetWithHttpInfo(1, false),
        "GET /api/v1/questions/templates/items/time/1?localized=False");
}

TEST_F(RoutesTest, QuestionTemplates)
{
    const auto& api = Swagger::QuestionTemplatesApi();
    Expect<NoResult>(api.ApiV1QuestionsTemplatesByIdDeleteWithHttpInfo(1), "DELETE /api/v1/questions/templates/1");
    Expect<QuestionSetTemplateResponse>(
        api.ApiV1QuestionsTemplatesByIdGetWithHttpInfo(1), "GET /api/v1/questions/templates/1");
    // Updating uses UpsertQuestionSetTemplateRequest and returns the template, while creating with
    // POST uses CreateQuestionSetTemplateRequest. The two bodies are not interchangeable.
    Expect<QuestionSetTemplateResponse>(
        api.ApiV1QuestionsTemplatesByIdPutWithHttpInfo(1, Blank<UpsertQuestionSetTemplateRequest>()),
        "PUT /api/v1/questions/templates/1", JsonObject);
    // "categories" takes the place where an id stands in templates/1, so this fixed segment has to
    // be kept apart from the lookup by id.
    Expect<List<QuestionSetTemplateCategoryResponse>>(
        api.ApiV1QuestionsTemplatesCategoriesGetWithHttpInfo(), "GET /api/v1/questions/templates/categories");
    Expect<List<QuestionSetTemplateResponse>>(
        api.ApiV1QuestionsTemplatesGetWithHttpInfo(), "GET /api/v1/questions/templates");
    Expect<QuestionSetTemplateResponse>(
        api.ApiV1QuestionsTemplatesPostWithHttpInfo(Blank<CreateQuestionSetTemplateRequest>()),
        "POST /api/v1/questions/templates", JsonObject);
}

// Static steps live under "static-steps" directly, not under "questions", although they are tested
// alongside them.
TEST_F(RoutesTest, StaticSteps)
{
    const auto& api = Swagger::StaticStepsApi();
    Expect<List<StaticStepResponse>>(api.ApiV1StaticStepsAssignmentsByAssignmentIdGetWithHttpInfo(1, false),
        "GET /api/v1/static-steps/assignments/1?localized=False");
    // The same Upsert request serves creation and update. The path decides which is meant:
    // assignments/1 names the assignment to add to, and static-steps/1 the step to change.
    Expect<StaticStepResponse>(
        api.ApiV1StaticStepsAssignmentsByAssignmentIdPostWithHttpInfo(1, Blank<UpsertStaticStepRequest>()),
        "POST /api/v1/static-steps/assignments/1", JsonObject);
    Expect<NoResult>(api.ApiV1StaticStepsByStepIdDeleteWithHttpInfo(1), "DELETE /api/v1/static-steps/1");
    Expect<StaticStepResponse>(
        api.ApiV1StaticStepsByStepIdGetWithHttpInfo(1, false), "GET /api/v1/static-steps/1?localized=False");
    // Returns the list of localizations for one step and takes no localized flag, unlike the two
    // reads above, which end in ?localized=False.
    Expect<List<StepLocalizationDto>>(
        api.ApiV1StaticStepsByStepIdLocalizationsGetWithHttpInfo(1), "GET /api/v1/static-steps/1/localizations");
    Expect<StaticStepResponse>(api.ApiV1StaticStepsByStepIdPutWithHttpInfo(1, Blank<UpsertStaticStepRequest>()),
        "PUT /api/v1/static-steps/1", JsonObject);
}

}
