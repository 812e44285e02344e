/*
 * Checks the paradigm endpoints of the client by comparing calls with the HTTP requests they
 * should produce. Each test builds one Swagger API object, calls its WithHttpInfo methods with
 * small fixed arguments and passes the outcome to Expect, along with the result type as template
 * argument and the expected verb and path as one string. Calls that carry a body fill it with
 * Blank of the request type and add JsonObject as a third argument, while GET calls have neither.
 * The tests share the RoutesTest fixture but no API object, so none depends on another having run
 * first.
 */
#include "rest/endpoints/RoutesTest.h"
#include "rest/endpoints/paradigms/DigitSymbolAnswersApi.h"
#include "rest/endpoints/paradigms/DigitSymbolStepsApi.h"
#include "rest/endpoints/paradigms/DigitSymbolStimuliSetsApi.h"
#include "rest/endpoints/paradigms/FaceNameAnswersApi.h"
#include "rest/endpoints/paradigms/FaceNameStepsApi.h"
#include "rest/endpoints/paradigms/FaceNameStimuliSetsApi.h"
#include "rest/endpoints/paradigms/FadeAnswersApi.h"
#include "rest/endpoints/paradigms/FadeLearningStepsApi.h"
#include "rest/endpoints/paradigms/FadeLearningStimuliSetsApi.h"
#include "rest/endpoints/paradigms/FadeRetrievalStepsApi.h"
#include "rest/endpoints/paradigms/FadeRetrievalStimuliSetsApi.h"
#include "rest/endpoints/paradigms/PatternCompletionAnswersApi.h"
#include "rest/endpoints/paradigms/PatternCompletionStepsApi.h"
#include "rest/endpoints/paradigms/PatternCompletionStimuliSetsApi.h"
#include "rest/endpoints/paradigms/PatternSeparationAnswersApi.h"
#include "rest/endpoints/paradigms/PatternSeparationStepsApi.h"
#include "rest/endpoints/paradigms/PatternSeparationStimuliSetsApi.h"
#include "rest/endpoints/paradigms/RepeatedLearningAnswersApi.h"
#include "rest/endpoints/paradigms/RepeatedLearningStepsApi.h"
#include "rest/endpoints/paradigms/RepeatedLearningStimuliSetsApi.h"
#include "rest/endpoints/paradigms/RepeatedLearningVectorApi.h"
#include "rest/endpoints/paradigms/VisionTestAnswersApi.h"
#include "rest/endpoints/paradigms/VisionTestStepsApi.h"
#include "rest/endpoints/paradigms/VisionTestStimuliSetsApi.h"

namespace Quorvane::Veltaro::Api {

// The learning and retrieval phases have separate routes and separate request and response types.
// Both are expected to return a List, whereas the answer routes of the other paradigms here return
// a single object.
TEST_F(RoutesTest, DigitSymbolAnswers)
{
    // Binding to a const reference keeps a returned temporary alive until the end of the test
    // body, so the calls below can go on using it. It also means that only const methods can be
    // called through api.
    const auto& api = Swagger::DigitSymbolAnswersApi();
    // JsonObject accompanies the calls that send a body. When a body is added to or removed from a
    // route, the Blank argument and this third argument have to change together.
    Expect<List<DigitSymbolLearningAnswerResponse>>(
        api.ApiV1AnswersParadigmsDigitSymbolLearningPostWithHttpInfo(Blank<SaveDigitSymbolLearningAnswerRequest>()),
        "POST /api/v1/answers/paradigms/digit-symbol/learning", JsonObject);
    Expect<List<DigitSymbolRetrievalAnswerResponse>>(
        api.ApiV1AnswersParadigmsDigitSymbolRetrievalPostWithHttpInfo(Blank<SaveDigitSymbolRetrievalAnswerRequest>()),
        "POST /api/v1/answers/paradigms/digit-symbol/retrieval", JsonObject);
}

// Step creation differs from the other paradigms: the POST addresses only an assignment, with no
// stimuli set in the path, and yields one step instead of a list.
TEST_F(RoutesTest, DigitSymbolSteps)
{
    const auto& api = Swagger::DigitSymbolStepsApi();
    // The template argument has to match the payload type of the called method. Listing by
    // assignment gives List<DigitSymbolStepResponse>, while the lookup by id further down gives a
    // bare DigitSymbolStepResponse.
    Expect<List<DigitSymbolStepResponse>>(api.ApiV1ParadigmsDigitSymbolStepsAssignmentsByAssignmentIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/digit-symbol/steps/assignments/1");
    // This uses the same path as the listing above, so only the verb at the start of the expected
    // string tells the two routes apart.
    Expect<DigitSymbolStepResponse>(api.ApiV1ParadigmsDigitSymbolStepsAssignmentsByAssignmentIdPostWithHttpInfo(
                                        1, Blank<CreateDigitSymbolStepRequest>()),
        "POST /api/v1/paradigms/digit-symbol/steps/assignments/1", JsonObject);
    // A step id follows "steps/" directly, with no "assignments" segment. That segment is what
    // separates steps/1, a single step, from steps/assignments/1, the steps of assignment 1.
    Expect<DigitSymbolStepResponse>(
        api.ApiV1ParadigmsDigitSymbolStepsByIdGetWithHttpInfo(1), "GET /api/v1/paradigms/digit-symbol/steps/1");
}

// Sets are created here from a template only. There is no plain POST to an assignment as there is
// for face-name, fade, pattern and repeated-learning sets.
TEST_F(RoutesTest, DigitSymbolStimuliSets)
{
    const auto& api = Swagger::DigitSymbolStimuliSetsApi();
    // The two ids differ on purpose of the check: assignment 1 and template 2 must give
    // assignments/1/from-template/2. Swapped arguments would give assignments/2/from-template/1,
    // which no longer equals the expected text; with equal ids the swap would go unnoticed.
    Expect<DigitSymbolStimuliSetResponse>(
        api.ApiV1ParadigmsDigitSymbolStimuliSetsAssignmentsByAssignmentIdFromTemplateByTemplateIdPostWithHttpInfo(
            1, 2, Blank<CreateDigitSymbolStimuliSetFromTemplateRequest>()),
        "POST /api/v1/paradigms/digit-symbol/stimuli-sets/assignments/1/from-template/2", JsonObject);
    // The list element is StimuliSetsListItemResponse, which all paradigms in these tests share.
    // The full, paradigm-specific set type appears only for creation and for lookup by id.
    Expect<List<StimuliSetsListItemResponse>>(
        api.ApiV1ParadigmsDigitSymbolStimuliSetsAssignmentsByAssignmentIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/digit-symbol/stimuli-sets/assignments/1");
    Expect<DigitSymbolStimuliSetResponse>(api.ApiV1ParadigmsDigitSymbolStimuliSetsByIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/digit-symbol/stimuli-sets/1");
}

// Answer routes start with "answers/paradigms/", while steps and stimuli sets start with
// "paradigms/". The expected string must keep that order of segments.
TEST_F(RoutesTest, FaceNameAnswers)
{
    const auto& api = Swagger::FaceNameAnswersApi();
    Expect<FaceNameAnswerResponse>(
        api.ApiV1AnswersParadigmsFaceNamePostWithHttpInfo(Blank<SaveFaceNameAnswerRequest>()),
        "POST /api/v1/answers/paradigms/face-name", JsonObject);
}

// Covers listing by assignment, creation from a stimuli set, and lookup by id. The first two
// return lists and the last a single step.
TEST_F(RoutesTest, FaceNameSteps)
{
    const auto& api = Swagger::FaceNameStepsApi();
    Expect<List<FaceNameStepResponse>>(api.ApiV1ParadigmsFaceNameStepsAssignmentsByAssignmentIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/face-name/steps/assignments/1");
    // Steps are created for a pair of ids, assignment 1 and stimuli set 2, in the order in which
    // they appear in the path. The result is a list even though a single request object is sent.
    Expect<List<FaceNameStepResponse>>(
        api.ApiV1ParadigmsFaceNameStepsAssignmentsByAssignmentIdStimuliSetsByStimuliSetIdPostWithHttpInfo(
            1, 2, Blank<CreateFaceNameStepsRequest>()),
        "POST /api/v1/paradigms/face-name/steps/assignments/1/stimuli-sets/2", JsonObject);
    Expect<FaceNameStepResponse>(
        api.ApiV1ParadigmsFaceNameStepsByIdGetWithHttpInfo(1), "GET /api/v1/paradigms/face-name/steps/1");
}

// Face-name sets have the widest range of routes among the stimuli-set tests, since they add a
// with-names variant to creation, listing and lookup.
TEST_F(RoutesTest, FaceNameStimuliSets)
{
    const auto& api = Swagger::FaceNameStimuliSetsApi();
    // Creation from a template has its own request type, distinct from the
    // CreateFaceNameStimuliSetRequest used by the plain POST below, although both return the same
    // response type.
    Expect<FaceNameStimuliSetResponse>(
        api.ApiV1ParadigmsFaceNameStimuliSetsAssignmentsByAssignmentIdFromTemplateByTemplateIdPostWithHttpInfo(
            1, 2, Blank<CreateFaceNameStimuliSetFromTemplateRequest>()),
        "POST /api/v1/paradigms/face-name/stimuli-sets/assignments/1/from-template/2", JsonObject);
    Expect<List<StimuliSetsListItemResponse>>(
        api.ApiV1ParadigmsFaceNameStimuliSetsAssignmentsByAssignmentIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/face-name/stimuli-sets/assignments/1");
    // Leaving out "from-template/2" turns the route into direct creation. It then has the same
    // path as the listing above and differs from it by verb, body and result type.
    Expect<FaceNameStimuliSetResponse>(api.ApiV1ParadigmsFaceNameStimuliSetsAssignmentsByAssignmentIdPostWithHttpInfo(
                                           1, Blank<CreateFaceNameStimuliSetRequest>()),
        "POST /api/v1/paradigms/face-name/stimuli-sets/assignments/1", JsonObject);
    Expect<FaceNameStimuliSetResponse>(
        api.ApiV1ParadigmsFaceNameStimuliSetsByIdGetWithHttpInfo(1), "GET /api/v1/paradigms/face-name/stimuli-sets/1");
    // The suffix comes after the id, giving stimuli-sets/1/with-names, and the response has its
    // own type. Treating it as a FaceNameStimuliSetResponse would not match the declared
    // expectation.
    Expect<FaceNameStimuliSetWithNamesResponse>(api.ApiV1ParadigmsFaceNameStimuliSetsByIdWithNamesGetWithHttpInfo(1),
        "GET /api/v1/paradigms/face-name/stimuli-sets/1/with-names");
}

// One API class serves both phases here, whereas fade steps and fade stimuli sets are split into
// separate learning and retrieval classes. The phase is the last path segment, and each phase has
// its own request and response types.
TEST_F(RoutesTest, FadeAnswers)
{
    const auto& api = Swagger::FadeAnswersApi();
    Expect<LearningFadeAnswerResponse>(
        api.ApiV1AnswersParadigmsFadeLearningPostWithHttpInfo(Blank<SaveLearningFadeAnswerRequest>()),
        "POST /api/v1/answers/paradigms/fade/learning", JsonObject);
    Expect<RetrievalFadeAnswerResponse>(
        api.ApiV1AnswersParadigmsFadeRetrievalPostWithHttpInfo(Blank<SaveRetrievalFadeAnswerRequest>()),
        "POST /api/v1/answers/paradigms/fade/retrieval", JsonObject);
}

// The phase sits in the middle of the path, between "fade" and "steps". The retrieval test further
// down mirrors these calls with only that segment changed.
TEST_F(RoutesTest, FadeLearningSteps)
{
    const auto& api = Swagger::FadeLearningStepsApi();
    Expect<List<FadeStepResponse>>(api.ApiV1ParadigmsFadeLearningStepsAssignmentsByAssignmentIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/fade/learning/steps/assignments/1");
    // CreateFadeStepsRequest and FadeStepResponse are used for both phases, so the types cannot
    // reveal a mix-up between learning and retrieval. Only the path text does.
    Expect<List<FadeStepResponse>>(
        api.ApiV1ParadigmsFadeLearningStepsAssignmentsByAssignmentIdStimuliSetsByStimuliSetIdPostWithHttpInfo(
            1, 2, Blank<CreateFadeStepsRequest>()),
        "POST /api/v1/paradigms/fade/learning/steps/assignments/1/stimuli-sets/2", JsonObject);
    Expect<FadeStepResponse>(
        api.ApiV1ParadigmsFadeLearningStepsByIdGetWithHttpInfo(1), "GET /api/v1/paradigms/fade/learning/steps/1");
}

// Unlike fade steps, fade stimuli sets use phase-specific types, both for the requests and for the
// full set that comes back. Only the listing keeps the shared item type.
TEST_F(RoutesTest, FadeLearningStimuliSets)
{
    const auto& api = Swagger::FadeLearningStimuliSetsApi();
    Expect<LearningFadeStimuliSetResponse>(
        api.ApiV1ParadigmsFadeLearningStimuliSetsAssignmentsByAssignmentIdFromTemplateByTemplateIdPostWithHttpInfo(
            1, 2, Blank<CreateLearningFadeStimuliSetFromTemplateRequest>()),
        "POST /api/v1/paradigms/fade/learning/stimuli-sets/assignments/1/from-template/2", JsonObject);
    Expect<List<StimuliSetsListItemResponse>>(
        api.ApiV1ParadigmsFadeLearningStimuliSetsAssignmentsByAssignmentIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/fade/learning/stimuli-sets/assignments/1");
    // The request type must be the direct one, not the FromTemplate one used above. Both calls
    // return LearningFadeStimuliSetResponse, so the result type does not distinguish them.
    Expect<LearningFadeStimuliSetResponse>(
        api.ApiV1ParadigmsFadeLearningStimuliSetsAssignmentsByAssignmentIdPostWithHttpInfo(
            1, Blank<CreateLearningFadeStimuliSetRequest>()),
        "POST /api/v1/paradigms/fade/learning/stimuli-sets/assignments/1", JsonObject);
    Expect<LearningFadeStimuliSetResponse>(api.ApiV1ParadigmsFadeLearningStimuliSetsByIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/fade/learning/stimuli-sets/1");
}

// Repeats the learning step checks against the retrieval API class. A change to the shared fade
// step types affects both tests.
TEST_F(RoutesTest, FadeRetrievalSteps)
{
    const auto& api = Swagger::FadeRetrievalStepsApi();
    Expect<List<FadeStepResponse>>(api.ApiV1ParadigmsFadeRetrievalStepsAssignmentsByAssignmentIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/fade/retrieval/steps/assignments/1");
    // Assignment 1 comes first and stimuli set 2 second, and the path must show
    // steps/assignments/1/stimuli-sets/2 after the "retrieval" segment.
    Expect<List<FadeStepResponse>>(
        api.ApiV1ParadigmsFadeRetrievalStepsAssignmentsByAssignmentIdStimuliSetsByStimuliSetIdPostWithHttpInfo(
            1, 2, Blank<CreateFadeStepsRequest>()),
        "POST /api/v1/paradigms/fade/retrieval/steps/assignments/1/stimuli-sets/2", JsonObject);
    Expect<FadeStepResponse>(
        api.ApiV1ParadigmsFadeRetrievalStepsByIdGetWithHttpInfo(1), "GET /api/v1/paradigms/fade/retrieval/steps/1");
}

// Same four route shapes as for the learning sets: from a template, list, direct creation and
// lookup by id. A route shape added to one phase has to be added here separately, as nothing is
// shared between the tests.
TEST_F(RoutesTest, FadeRetrievalStimuliSets)
{
    const auto& api = Swagger::FadeRetrievalStimuliSetsApi();
    Expect<RetrievalFadeStimuliSetResponse>(
        api.ApiV1ParadigmsFadeRetrievalStimuliSetsAssignmentsByAssignmentIdFromTemplateByTemplateIdPostWithHttpInfo(
            1, 2, Blank<CreateRetrievalFadeStimuliSetFromTemplateRequest>()),
        "POST /api/v1/paradigms/fade/retrieval/stimuli-sets/assignments/1/from-template/2", JsonObject);
    Expect<List<StimuliSetsListItemResponse>>(
        api.ApiV1ParadigmsFadeRetrievalStimuliSetsAssignmentsByAssignmentIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/fade/retrieval/stimuli-sets/assignments/1");
    // Direct creation addresses only the assignment, so a single id is passed before the body.
    Expect<RetrievalFadeStimuliSetResponse>(
        api.ApiV1ParadigmsFadeRetrievalStimuliSetsAssignmentsByAssignmentIdPostWithHttpInfo(
            1, Blank<CreateRetrievalFadeStimuliSetRequest>()),
        "POST /api/v1/paradigms/fade/retrieval/stimuli-sets/assignments/1", JsonObject);
    Expect<RetrievalFadeStimuliSetResponse>(api.ApiV1ParadigmsFadeRetrievalStimuliSetsByIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/fade/retrieval/stimuli-sets/1");
}

// A single POST with no ids at all: the path is fixed, and the arguments consist of the body
// alone.
TEST_F(RoutesTest, PatternCompletionAnswers)
{
    const auto& api = Swagger::PatternCompletionAnswersApi();
    Expect<PatternCompletionAnswerResponse>(
        api.ApiV1AnswersParadigmsPatternCompletionPostWithHttpInfo(Blank<SavePatternCompletionAnswerRequest>()),
        "POST /api/v1/answers/paradigms/pattern-completion", JsonObject);
}

// The path spells the paradigm with a hyphen, "pattern-completion", while the method names join
// the words in capitals. The expected string has to follow the path form.
TEST_F(RoutesTest, PatternCompletionSteps)
{
    const auto& api = Swagger::PatternCompletionStepsApi();
    Expect<List<PatternCompletionStepResponse>>(
        api.ApiV1ParadigmsPatternCompletionStepsAssignmentsByAssignmentIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/pattern-completion/steps/assignments/1");
    // The request type carries the short PC form in its name, while the response type spells the
    // paradigm out. Both belong to this route, so a search for only one spelling will miss part of
    // the types.
    Expect<List<PatternCompletionStepResponse>>(
        api.ApiV1ParadigmsPatternCompletionStepsAssignmentsByAssignmentIdStimuliSetsByStimuliSetIdPostWithHttpInfo(
            1, 2, Blank<CreatePCStepsRequest>()),
        "POST /api/v1/paradigms/pattern-completion/steps/assignments/1/stimuli-sets/2", JsonObject);
    Expect<PatternCompletionStepResponse>(api.ApiV1ParadigmsPatternCompletionStepsByIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/pattern-completion/steps/1");
}

// Both creation requests use the short PC names as well, and both return the full
// PatternCompletionStimuliSetResponse.
TEST_F(RoutesTest, PatternCompletionStimuliSets)
{
    const auto& api = Swagger::PatternCompletionStimuliSetsApi();
    // In the method name each By part stands for one path value, in order: ByAssignmentId takes
    // the 1 and ByTemplateId takes the 2.
    Expect<PatternCompletionStimuliSetResponse>(
        api.ApiV1ParadigmsPatternCompletionStimuliSetsAssignmentsByAssignmentIdFromTemplateByTemplateIdPostWithHttpInfo(
            1, 2, Blank<CreatePCStimuliSetFromTemplateRequest>()),
        "POST /api/v1/paradigms/pattern-completion/stimuli-sets/assignments/1/from-template/2", JsonObject);
    Expect<List<StimuliSetsListItemResponse>>(
        api.ApiV1ParadigmsPatternCompletionStimuliSetsAssignmentsByAssignmentIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/pattern-completion/stimuli-sets/assignments/1");
    Expect<PatternCompletionStimuliSetResponse>(
        api.ApiV1ParadigmsPatternCompletionStimuliSetsAssignmentsByAssignmentIdPostWithHttpInfo(
            1, Blank<CreatePCStimuliSetRequest>()),
        "POST /api/v1/paradigms/pattern-completion/stimuli-sets/assignments/1", JsonObject);
    Expect<PatternCompletionStimuliSetResponse>(api.ApiV1ParadigmsPatternCompletionStimuliSetsByIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/pattern-completion/stimuli-sets/1");
}

// The steps and stimuli-set tests for this paradigm stand further down, after the
// repeated-learning tests.
TEST_F(RoutesTest, PatternSeparationAnswers)
{
    const auto& api = Swagger::PatternSeparationAnswersApi();
    Expect<PatternSeparationAnswerResponse>(
        api.ApiV1AnswersParadigmsPatternSeparationPostWithHttpInfo(Blank<SavePatternSeparationAnswerRequest>()),
        "POST /api/v1/answers/paradigms/pattern-separation", JsonObject);
}

// The answer types belong to repeated learning alone, unlike the creation requests for its steps
// and sets, which are shared with pattern separation.
TEST_F(RoutesTest, RepeatedLearningAnswers)
{
    const auto& api = Swagger::RepeatedLearningAnswersApi();
    Expect<RepeatedLearningAnswerResponse>(
        api.ApiV1AnswersParadigmsRepeatedLearningPostWithHttpInfo(Blank<SaveRepeatedLearningAnswerRequest>()),
        "POST /api/v1/answers/paradigms/repeated-learning", JsonObject);
}

// Responses are RepeatedLearningStepResponse throughout, as a list for the two assignment routes
// and singly for lookup by id.
TEST_F(RoutesTest, RepeatedLearningSteps)
{
    const auto& api = Swagger::RepeatedLearningStepsApi();
    Expect<List<RepeatedLearningStepResponse>>(
        api.ApiV1ParadigmsRepeatedLearningStepsAssignmentsByAssignmentIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/repeated-learning/steps/assignments/1");
    // The body is CreatePSStepsRequest, the same type that the pattern-separation step test sends.
    // Changing that type therefore touches both paradigms, and only the path and the response type
    // separate them.
    Expect<List<RepeatedLearningStepResponse>>(
        api.ApiV1ParadigmsRepeatedLearningStepsAssignmentsByAssignmentIdStimuliSetsByStimuliSetIdPostWithHttpInfo(
            1, 2, Blank<CreatePSStepsRequest>()),
        "POST /api/v1/paradigms/repeated-learning/steps/assignments/1/stimuli-sets/2", JsonObject);
    Expect<RepeatedLearningStepResponse>(api.ApiV1ParadigmsRepeatedLearningStepsByIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/repeated-learning/steps/1");
}

// Both creation routes take PS request types shared with pattern separation but answer with the
// repeated-learning set type.
TEST_F(RoutesTest, RepeatedLearningStimuliSets)
{
    const auto& api = Swagger::RepeatedLearningStimuliSetsApi();
    Expect<RepeatedLearningStimuliSetResponse>(
        api.ApiV1ParadigmsRepeatedLearningStimuliSetsAssignmentsByAssignmentIdFromTemplateByTemplateIdPostWithHttpInfo(
            1, 2, Blank<CreatePSStimuliSetFromTemplateRequest>()),
        "POST /api/v1/paradigms/repeated-learning/stimuli-sets/assignments/1/from-template/2", JsonObject);
    Expect<List<StimuliSetsListItemResponse>>(
        api.ApiV1ParadigmsRepeatedLearningStimuliSetsAssignmentsByAssignmentIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/repeated-learning/stimuli-sets/assignments/1");
    // The 1 is the assignment id. The direct form has no template id, so the path ends right after
    // it.
    Expect<RepeatedLearningStimuliSetResponse>(
        api.ApiV1ParadigmsRepeatedLearningStimuliSetsAssignmentsByAssignmentIdPostWithHttpInfo(
            1, Blank<CreatePSStimuliSetRequest>()),
        "POST /api/v1/paradigms/repeated-learning/stimuli-sets/assignments/1", JsonObject);
    Expect<RepeatedLearningStimuliSetResponse>(api.ApiV1ParadigmsRepeatedLearningStimuliSetsByIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/repeated-learning/stimuli-sets/1");
}

// This route exists for repeated learning only. It is read-only in this test, with one GET and no
// body.
TEST_F(RoutesTest, RepeatedLearningVector)
{
    const auto& api = Swagger::RepeatedLearningVectorApi();
    // The path has an "assignments" segment before the id that the method name does not show: the
    // name reads VectorByAssignmentId, but the expected route is vector/assignments/1. The string
    // therefore cannot be derived from the method name alone.
    Expect<List<RepeatedLearningVectorResponse>>(
        api.ApiV1ParadigmsRepeatedLearningVectorByAssignmentIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/repeated-learning/vector/assignments/1");
}

// Follows the same three shapes as the repeated-learning step test, with its own API class and
// response type.
TEST_F(RoutesTest, PatternSeparationSteps)
{
    const auto& api = Swagger::PatternSeparationStepsApi();
    Expect<List<PatternSeparationStepResponse>>(
        api.ApiV1ParadigmsPatternSeparationStepsAssignmentsByAssignmentIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/pattern-separation/steps/assignments/1");
    // Since the body type is shared with repeated learning, passing this request to the wrong API
    // class would still fit by type. The "pattern-separation" segment in the expected path is what
    // pins the call down.
    Expect<List<PatternSeparationStepResponse>>(
        api.ApiV1ParadigmsPatternSeparationStepsAssignmentsByAssignmentIdStimuliSetsByStimuliSetIdPostWithHttpInfo(
            1, 2, Blank<CreatePSStepsRequest>()),
        "POST /api/v1/paradigms/pattern-separation/steps/assignments/1/stimuli-sets/2", JsonObject);
    Expect<PatternSeparationStepResponse>(api.ApiV1ParadigmsPatternSeparationStepsByIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/pattern-separation/steps/1");
}

// Covers template creation, listing, direct creation and lookup by id, in the same form as the
// repeated-learning sets, and sends the same two PS request types.
TEST_F(RoutesTest, PatternSeparationStimuliSets)
{
    const auto& api = Swagger::PatternSeparationStimuliSetsApi();
    Expect<PatternSeparationStimuliSetResponse>(
        api.ApiV1ParadigmsPatternSeparationStimuliSetsAssignmentsByAssignmentIdFromTemplateByTemplateIdPostWithHttpInfo(
            1, 2, Blank<CreatePSStimuliSetFromTemplateRequest>()),
        "POST /api/v1/paradigms/pattern-separation/stimuli-sets/assignments/1/from-template/2", JsonObject);
    Expect<List<StimuliSetsListItemResponse>>(
        api.ApiV1ParadigmsPatternSeparationStimuliSetsAssignmentsByAssignmentIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/pattern-separation/stimuli-sets/assignments/1");
    // Shares its path with the listing above. POST with a body creates one set and returns it in
    // full, while GET returns list items.
    Expect<PatternSeparationStimuliSetResponse>(
        api.ApiV1ParadigmsPatternSeparationStimuliSetsAssignmentsByAssignmentIdPostWithHttpInfo(
            1, Blank<CreatePSStimuliSetRequest>()),
        "POST /api/v1/paradigms/pattern-separation/stimuli-sets/assignments/1", JsonObject);
    Expect<PatternSeparationStimuliSetResponse>(api.ApiV1ParadigmsPatternSeparationStimuliSetsByIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/pattern-separation/stimuli-sets/1");
}

// Two POST routes, where the second extends the path of the first by "/summary".
TEST_F(RoutesTest, VisionTestAnswers)
{
    const auto& api = Swagger::VisionTestAnswersApi();
    Expect<VisionTestAnswerResponse>(
        api.ApiV1AnswersParadigmsVisionTestPostWithHttpInfo(Blank<SaveVisionTestAnswerRequest>()),
        "POST /api/v1/answers/paradigms/vision-test", JsonObject);
    // NoResult marks a call from which no payload is expected. The request still has a body, so
    // JsonObject stays: the third argument depends on what is sent, not on what comes back.
    Expect<NoResult>(api.ApiV1AnswersParadigmsVisionTestSummaryPostWithHttpInfo(Blank<VisionTestSummaryRequest>()),
        "POST /api/v1/answers/paradigms/vision-test/summary", JsonObject);
}

// Only creation and lookup by id are covered. There is no listing by assignment here, unlike in
// the step tests of the other paradigms.
TEST_F(RoutesTest, VisionTestSteps)
{
    const auto& api = Swagger::VisionTestStepsApi();
    Expect<List<VisionTestStepResponse>>(
        api.ApiV1ParadigmsVisionTestStepsAssignmentsByAssignmentIdStimuliSetsByStimuliSetIdPostWithHttpInfo(
            1, 2, Blank<CreateVisionTestStepsRequest>()),
        "POST /api/v1/paradigms/vision-test/steps/assignments/1/stimuli-sets/2", JsonObject);
    Expect<VisionTestStepResponse>(
        api.ApiV1ParadigmsVisionTestStepsByIdGetWithHttpInfo(1), "GET /api/v1/paradigms/vision-test/steps/1");
}

// Sets are made from a template only, as for digit-symbol, so no direct creation request type
// appears.
TEST_F(RoutesTest, VisionTestStimuliSets)
{
    const auto& api = Swagger::VisionTestStimuliSetsApi();
    Expect<VisionTestStimuliSetResponse>(
        api.ApiV1ParadigmsVisionTestStimuliSetsAssignmentsByAssignmentIdFromTemplateByTemplateIdPostWithHttpInfo(
            1, 2, Blank<CreateVisionTestStimuliSetFromTemplateRequest>()),
        "POST /api/v1/paradigms/vision-test/stimuli-sets/assignments/1/from-template/2", JsonObject);
    Expect<List<StimuliSetsListItemResponse>>(
        api.ApiV1ParadigmsVisionTestStimuliSetsAssignmentsByAssignmentIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/vision-test/stimuli-sets/assignments/1");
    Expect<VisionTestStimuliSetResponse>(api.ApiV1ParadigmsVisionTestStimuliSetsByIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/vision-test/stimuli-sets/1");
}

}
