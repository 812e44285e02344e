/*
 * Calls the stimulus and template operations of the paradigms and compares each request with a
 * literal line, kind of body and Accept value. The arguments are easy to find again in the result:
 * 1 for an id, a/b for text that goes into a path, single letters for query values. Pictures come
 * from Upload, whose buffers the fixture keeps alive, while the Blank requests must arrive as JSON
 * objects. The last test goes the other way and checks that a missing argument stops a call before
 * a request leaves.
 */
#include "rest/endpoints/RoutesTest.h"
#include "rest/endpoints/stimuli/DigitSymbolStimuliApi.h"
#include "rest/endpoints/stimuli/DigitSymbolStimuliSetTemplatesApi.h"
#include "rest/endpoints/stimuli/FaceNameStimuliApi.h"
#include "rest/endpoints/stimuli/FaceNameTemplatesApi.h"
#include "rest/endpoints/stimuli/FadeStimuliApi.h"
#include "rest/endpoints/stimuli/FadeTemplatesApi.h"
#include "rest/endpoints/stimuli/NamesPoolApi.h"
#include "rest/endpoints/stimuli/PatternCompletionStimuliApi.h"
#include "rest/endpoints/stimuli/PatternCompletionTemplatesApi.h"
#include "rest/endpoints/stimuli/PatternSeparationStimuliApi.h"
#include "rest/endpoints/stimuli/PatternSeparationTemplatesApi.h"
#include "rest/endpoints/stimuli/RepeatedLearningStimuliApi.h"
#include "rest/endpoints/stimuli/VisionTestStimuliApi.h"
#include "rest/endpoints/stimuli/VisionTestTemplatesApi.h"

namespace Quorvane::Veltaro::Api {

// Covers a plain set of operations: delete, read one, replace, list and create. The calls with an
// id end in /1, while the list and the create stop at digit-symbol and differ from each other only
// by method and body.
TEST_F(RoutesTest, DigitSymbolStimuli)
{
    const auto& api = Swagger::DigitSymbolStimuliApi();
    // With the defaults of Expect, the request must have an empty body and no Content-Type header.
    // It must also ask for application/json, even though the result is NoResult.
    Expect<NoResult>(api.ApiV1ParadigmsDigitSymbolByIdDeleteWithHttpInfo(1), "DELETE /api/v1/paradigms/digit-symbol/1");
    Expect<DigitSymbolStimulusResponse>(
        api.ApiV1ParadigmsDigitSymbolByIdGetWithHttpInfo(1), "GET /api/v1/paradigms/digit-symbol/1");
    // JsonObject is matched against the Content-Type, which must be exactly application/json, and
    // the first byte of the body, which must be an opening brace. The fields after the brace are
    // not compared, so a renamed JSON field would not fail here.
    Expect<DigitSymbolStimulusResponse>(
        api.ApiV1ParadigmsDigitSymbolByIdPutWithHttpInfo(1, Blank<UpsertDigitSymbolStimulusRequest>()),
        "PUT /api/v1/paradigms/digit-symbol/1", JsonObject);
    // The list operation takes no argument, so the expected line has neither an id nor a query
    // string.
    Expect<List<DigitSymbolStimulusResponse>>(
        api.ApiV1ParadigmsDigitSymbolGetWithHttpInfo(), "GET /api/v1/paradigms/digit-symbol");
    Expect<DigitSymbolStimulusResponse>(
        api.ApiV1ParadigmsDigitSymbolPostWithHttpInfo(Blank<UpsertDigitSymbolStimulusRequest>()),
        "POST /api/v1/paradigms/digit-symbol", JsonObject);
}

// These paths extend the digit-symbol path with templates/stimuli-sets, so the template id 1
// follows stimuli-sets and not digit-symbol.
TEST_F(RoutesTest, DigitSymbolStimuliSetTemplates)
{
    const auto& api = Swagger::DigitSymbolStimuliSetTemplatesApi();
    Expect<NoResult>(api.ApiV1ParadigmsDigitSymbolTemplatesStimuliSetsByIdDeleteWithHttpInfo(1),
        "DELETE /api/v1/paradigms/digit-symbol/templates/stimuli-sets/1");
    Expect<DigitSymbolStimuliSetTemplateResponse>(
        api.ApiV1ParadigmsDigitSymbolTemplatesStimuliSetsByIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/digit-symbol/templates/stimuli-sets/1");
    // PUT and POST share one request type here; only the id argument, and with it the trailing /1,
    // tells the two calls apart.
    Expect<DigitSymbolStimuliSetTemplateResponse>(api.ApiV1ParadigmsDigitSymbolTemplatesStimuliSetsByIdPutWithHttpInfo(
                                                      1, Blank<UpsertDigitSymbolStimuliSetTemplateRequest>()),
        "PUT /api/v1/paradigms/digit-symbol/templates/stimuli-sets/1", JsonObject);
    Expect<List<DigitSymbolStimuliSetTemplateResponse>>(
        api.ApiV1ParadigmsDigitSymbolTemplatesStimuliSetsGetWithHttpInfo(),
        "GET /api/v1/paradigms/digit-symbol/templates/stimuli-sets");
    Expect<DigitSymbolStimuliSetTemplateResponse>(api.ApiV1ParadigmsDigitSymbolTemplatesStimuliSetsPostWithHttpInfo(
                                                      Blank<UpsertDigitSymbolStimuliSetTemplateRequest>()),
        "POST /api/v1/paradigms/digit-symbol/templates/stimuli-sets", JsonObject);
    // The 1 is a study id here and lands after studies/. The result is a single template, whereas
    // the GET without arguments above gives a List.
    Expect<DigitSymbolStimuliSetTemplateResponse>(
        api.ApiV1ParadigmsDigitSymbolTemplatesStimuliSetsStudiesByStudyIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/digit-symbol/templates/stimuli-sets/studies/1");
}

// Adds picture transfer to the JSON operations. The picture has its own address below the
// stimulus, so /1 carries the JSON replace and /1/image carries the GET, POST and PUT of the
// picture.
TEST_F(RoutesTest, FaceNameStimuli)
{
    const auto& api = Swagger::FaceNameStimuliApi();
    Expect<NoResult>(api.ApiV1ParadigmsFaceNameByIdDeleteWithHttpInfo(1), "DELETE /api/v1/paradigms/face-name/1");
    Expect<FaceNameStimulusResponse>(
        api.ApiV1ParadigmsFaceNameByIdPutWithHttpInfo(1, Blank<UpsertFaceNameStimulusRequest>()),
        "PUT /api/v1/paradigms/face-name/1", JsonObject);
    // The second argument becomes the imageSize query value. NoBody is written out only because
    // Accept is the parameter after it, and a picture request must ask for image/jpeg instead of
    // the default. Expect looks at the status and the request, so the picture that comes back is
    // not compared.
    Expect<NoResult>(api.ApiV1ParadigmsFaceNameByStimulusIdImageGetWithHttpInfo(1, "i"),
        "GET /api/v1/paradigms/face-name/1/image?imageSize=i", NoBody, "image/jpeg");
    // The body string is the word form followed by the form's field names joined with spaces, so
    // "form image" means that image is the one field name sent. A second field named size, for
    // example, would give a longer string and fail. A part that has a file name must also carry
    // the exact bytes of Picture.
    Expect<NoResult>(api.ApiV1ParadigmsFaceNameByStimulusIdImagePostWithHttpInfo(1, Upload()),
        "POST /api/v1/paradigms/face-name/1/image", "form image");
    // Upload is called again instead of reusing the stream from the POST. Each call opens a new
    // buffer at position 0, so reading one request's picture cannot use up the next one's.
    Expect<NoResult>(api.ApiV1ParadigmsFaceNameByStimulusIdImagePutWithHttpInfo(1, Upload()),
        "PUT /api/v1/paradigms/face-name/1/image", "form image");
    Expect<List<FaceNameStimulusResponse>>(
        api.ApiV1ParadigmsFaceNameGetWithHttpInfo(), "GET /api/v1/paradigms/face-name");
    Expect<FaceNameStimulusResponse>(api.ApiV1ParadigmsFaceNamePostWithHttpInfo(Blank<UpsertFaceNameStimulusRequest>()),
        "POST /api/v1/paradigms/face-name", JsonObject);
}

// A stimulus and a stimuli-set template with the same id stay apart by path: face-name/1 is the
// stimulus, face-name/templates/stimuli-sets/1 the template.
TEST_F(RoutesTest, FaceNameTemplates)
{
    const auto& api = Swagger::FaceNameTemplatesApi();
    Expect<NoResult>(api.ApiV1ParadigmsFaceNameTemplatesStimuliSetsByIdDeleteWithHttpInfo(1),
        "DELETE /api/v1/paradigms/face-name/templates/stimuli-sets/1");
    Expect<FaceNameStimuliSetTemplateResponse>(api.ApiV1ParadigmsFaceNameTemplatesStimuliSetsByIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/face-name/templates/stimuli-sets/1");
    Expect<FaceNameStimuliSetTemplateResponse>(api.ApiV1ParadigmsFaceNameTemplatesStimuliSetsByIdPutWithHttpInfo(
                                                   1, Blank<UpsertFaceNameStimuliSetTemplateRequest>()),
        "PUT /api/v1/paradigms/face-name/templates/stimuli-sets/1", JsonObject);
    // List wraps the same response type that the single read returns, so both reads are held to
    // one template type.
    Expect<List<FaceNameStimuliSetTemplateResponse>>(api.ApiV1ParadigmsFaceNameTemplatesStimuliSetsGetWithHttpInfo(),
        "GET /api/v1/paradigms/face-name/templates/stimuli-sets");
    Expect<FaceNameStimuliSetTemplateResponse>(api.ApiV1ParadigmsFaceNameTemplatesStimuliSetsPostWithHttpInfo(
                                                   Blank<UpsertFaceNameStimuliSetTemplateRequest>()),
        "POST /api/v1/paradigms/face-name/templates/stimuli-sets", JsonObject);
    // The ids of the template and the study are both 1, so only the studies/ segment shows that
    // this call looks up by study.
    Expect<FaceNameStimuliSetTemplateResponse>(
        api.ApiV1ParadigmsFaceNameTemplatesStimuliSetsStudiesByStudyIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/face-name/templates/stimuli-sets/studies/1");
}

// The method names mix ById and ByStimulusId, but the id lands in the same place in the path for
// both.
TEST_F(RoutesTest, FadeStimuli)
{
    const auto& api = Swagger::FadeStimuliApi();
    Expect<NoResult>(api.ApiV1ParadigmsFadeByIdDeleteWithHttpInfo(1), "DELETE /api/v1/paradigms/fade/1");
    // The letter i is an arbitrary size: it only has to reach the query unchanged, giving
    // ?imageSize=i.
    Expect<NoResult>(api.ApiV1ParadigmsFadeByIdImageGetWithHttpInfo(1, "i"),
        "GET /api/v1/paradigms/fade/1/image?imageSize=i", NoBody, "image/jpeg");
    Expect<NoResult>(api.ApiV1ParadigmsFadeByIdImagePostWithHttpInfo(1, Upload()),
        "POST /api/v1/paradigms/fade/1/image", "form image");
    Expect<NoResult>(api.ApiV1ParadigmsFadeByIdImagePutWithHttpInfo(1, Upload()), "PUT /api/v1/paradigms/fade/1/image",
        "form image");
    // Replacing and creating use different request types here, ModifyFadeStimulusRequest and
    // CreateFadeStimulusRequest, so the two Blank calls cannot be swapped.
    Expect<FadeStimulusResponse>(
        api.ApiV1ParadigmsFadeByStimulusIdPutWithHttpInfo(1, Blank<ModifyFadeStimulusRequest>()),
        "PUT /api/v1/paradigms/fade/1", JsonObject);
    // The result is one FadeStimulusResponse, not a List as in the other stimulus tests. Writing
    // List here would ask for another ApiResponse type than the one this call is held to.
    Expect<FadeStimulusResponse>(api.ApiV1ParadigmsFadeGetWithHttpInfo(), "GET /api/v1/paradigms/fade");
    Expect<FadeStimulusResponse>(api.ApiV1ParadigmsFadePostWithHttpInfo(Blank<CreateFadeStimulusRequest>()),
        "POST /api/v1/paradigms/fade", JsonObject);
}

// Differs from the other template tests in the lookup by study, which takes a phase as well.
TEST_F(RoutesTest, FadeTemplates)
{
    const auto& api = Swagger::FadeTemplatesApi();
    Expect<NoResult>(api.ApiV1ParadigmsFadeTemplatesStimuliSetsByIdDeleteWithHttpInfo(1),
        "DELETE /api/v1/paradigms/fade/templates/stimuli-sets/1");
    Expect<FadeStimuliSetTemplateResponse>(api.ApiV1ParadigmsFadeTemplatesStimuliSetsByIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/fade/templates/stimuli-sets/1");
    Expect<FadeStimuliSetTemplateResponse>(
        api.ApiV1ParadigmsFadeTemplatesStimuliSetsByIdPutWithHttpInfo(1, Blank<UpsertFadeStimuliSetTemplateRequest>()),
        "PUT /api/v1/paradigms/fade/templates/stimuli-sets/1", JsonObject);
    // The arguments come in the order study, phase, but the path has the phase first: 1 and a/b
    // give stimuli-sets/a%2Fb/studies/1. The slash inside the phase must be sent as %2F, because a
    // bare slash would split the phase into two path segments and address another route.
    Expect<FadeStimuliSetTemplateResponse>(
        api.ApiV1ParadigmsFadeTemplatesStimuliSetsByPhaseStudiesByStudyIdGetWithHttpInfo(1, "a/b"),
        "GET /api/v1/paradigms/fade/templates/stimuli-sets/a%2Fb/studies/1");
    Expect<List<FadeStimuliSetTemplateResponse>>(api.ApiV1ParadigmsFadeTemplatesStimuliSetsGetWithHttpInfo(),
        "GET /api/v1/paradigms/fade/templates/stimuli-sets");
    Expect<FadeStimuliSetTemplateResponse>(
        api.ApiV1ParadigmsFadeTemplatesStimuliSetsPostWithHttpInfo(Blank<UpsertFadeStimuliSetTemplateRequest>()),
        "POST /api/v1/paradigms/fade/templates/stimuli-sets", JsonObject);
}

// The names pool has an API class of its own, but its paths sit below face-name.
TEST_F(RoutesTest, NamesPool)
{
    const auto& api = Swagger::NamesPoolApi();
    Expect<NoResult>(api.ApiV1ParadigmsFaceNameNamesPoolByIdDeleteWithHttpInfo(1),
        "DELETE /api/v1/paradigms/face-name/names-pool/1");
    Expect<NamesPoolItemResponse>(
        api.ApiV1ParadigmsFaceNameNamesPoolByIdGetWithHttpInfo(1), "GET /api/v1/paradigms/face-name/names-pool/1");
    Expect<NamesPoolItemResponse>(
        api.ApiV1ParadigmsFaceNameNamesPoolByIdPutWithHttpInfo(1, Blank<UpsertNamesPoolItemRequest>()),
        "PUT /api/v1/paradigms/face-name/names-pool/1", JsonObject);
    // Four different letters make a mix-up visible: if two arguments were swapped, the letters
    // would appear under the wrong query names. The whole line is compared as text, so the order
    // namePrefix, age, sex, languageCode matters too.
    Expect<List<NamesPoolItemResponse>>(api.ApiV1ParadigmsFaceNameNamesPoolGetWithHttpInfo("n", "a", "s", "l"),
        "GET /api/v1/paradigms/face-name/names-pool?namePrefix=n&age=a&sex=s&languageCode=l");
    Expect<NamesPoolItemResponse>(
        api.ApiV1ParadigmsFaceNameNamesPoolPostWithHttpInfo(Blank<UpsertNamesPoolItemRequest>()),
        "POST /api/v1/paradigms/face-name/names-pool", JsonObject);
}

// Each stimulus here has two families of pictures, objects and scenes, and each family has a
// further type segment in its path. That gives six picture operations next to the JSON ones.
TEST_F(RoutesTest, PatternCompletionStimuli)
{
    const auto& api = Swagger::PatternCompletionStimuliApi();
    Expect<NoResult>(
        api.ApiV1ParadigmsPatternCompletionByIdDeleteWithHttpInfo(1), "DELETE /api/v1/paradigms/pattern-completion/1");
    Expect<PatternCompletionStimulusResponse>(
        api.ApiV1ParadigmsPatternCompletionByIdPutWithHttpInfo(1, Blank<UpsertPatternCompletionStimulusRequest>()),
        "PUT /api/v1/paradigms/pattern-completion/1", JsonObject);
    // Object pictures are requested as image/png, while the scenes further down use image/jpeg.
    // The type a/b goes into the path and is encoded as a%2Fb; the size goes into the query after
    // it.
    Expect<NoResult>(api.ApiV1ParadigmsPatternCompletionByStimulusIdObjectsByObjectTypeGetWithHttpInfo(1, "a/b", "i"),
        "GET /api/v1/paradigms/pattern-completion/1/objects/a%2Fb?imageSize=i", NoBody, "image/png");
    // The upload must keep the encoded type in the path. The form then holds nothing but the image
    // field, so neither the type nor the id may be repeated there.
    Expect<NoResult>(
        api.ApiV1ParadigmsPatternCompletionByStimulusIdObjectsByObjectTypePostWithHttpInfo(1, "a/b", Upload()),
        "POST /api/v1/paradigms/pattern-completion/1/objects/a%2Fb", "form image");
    Expect<NoResult>(
        api.ApiV1ParadigmsPatternCompletionByStimulusIdObjectsByObjectTypePutWithHttpInfo(1, "a/b", Upload()),
        "PUT /api/v1/paradigms/pattern-completion/1/objects/a%2Fb", "form image");
    // Same arguments as for the object picture, so a call sent to the wrong family shows up in
    // both the path segment and the Accept value.
    Expect<NoResult>(api.ApiV1ParadigmsPatternCompletionByStimulusIdScenesBySceneTypeGetWithHttpInfo(1, "a/b", "i"),
        "GET /api/v1/paradigms/pattern-completion/1/scenes/a%2Fb?imageSize=i", NoBody, "image/jpeg");
    Expect<NoResult>(
        api.ApiV1ParadigmsPatternCompletionByStimulusIdScenesBySceneTypePostWithHttpInfo(1, "a/b", Upload()),
        "POST /api/v1/paradigms/pattern-completion/1/scenes/a%2Fb", "form image");
    Expect<NoResult>(
        api.ApiV1ParadigmsPatternCompletionByStimulusIdScenesBySceneTypePutWithHttpInfo(1, "a/b", Upload()),
        "PUT /api/v1/paradigms/pattern-completion/1/scenes/a%2Fb", "form image");
    Expect<List<PatternCompletionStimulusResponse>>(
        api.ApiV1ParadigmsPatternCompletionGetWithHttpInfo(), "GET /api/v1/paradigms/pattern-completion");
    Expect<PatternCompletionStimulusResponse>(
        api.ApiV1ParadigmsPatternCompletionPostWithHttpInfo(Blank<UpsertPatternCompletionStimulusRequest>()),
        "POST /api/v1/paradigms/pattern-completion", JsonObject);
}

// The lookup by study takes only the study id here, with no phase or level.
TEST_F(RoutesTest, PatternCompletionTemplates)
{
    const auto& api = Swagger::PatternCompletionTemplatesApi();
    Expect<NoResult>(api.ApiV1ParadigmsPatternCompletionTemplatesStimuliSetsByIdDeleteWithHttpInfo(1),
        "DELETE /api/v1/paradigms/pattern-completion/templates/stimuli-sets/1");
    Expect<PatternCompletionStimuliSetTemplateResponse>(
        api.ApiV1ParadigmsPatternCompletionTemplatesStimuliSetsByIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/pattern-completion/templates/stimuli-sets/1");
    // The id comes first and the request second. The id must show up in the path only, while the
    // request becomes the body.
    Expect<PatternCompletionStimuliSetTemplateResponse>(
        api.ApiV1ParadigmsPatternCompletionTemplatesStimuliSetsByIdPutWithHttpInfo(
            1, Blank<UpsertPatternCompletionStimuliSetTemplateRequest>()),
        "PUT /api/v1/paradigms/pattern-completion/templates/stimuli-sets/1", JsonObject);
    Expect<List<PatternCompletionStimuliSetTemplateResponse>>(
        api.ApiV1ParadigmsPatternCompletionTemplatesStimuliSetsGetWithHttpInfo(),
        "GET /api/v1/paradigms/pattern-completion/templates/stimuli-sets");
    Expect<PatternCompletionStimuliSetTemplateResponse>(
        api.ApiV1ParadigmsPatternCompletionTemplatesStimuliSetsPostWithHttpInfo(
            Blank<UpsertPatternCompletionStimuliSetTemplateRequest>()),
        "POST /api/v1/paradigms/pattern-completion/templates/stimuli-sets", JsonObject);
    Expect<PatternCompletionStimuliSetTemplateResponse>(
        api.ApiV1ParadigmsPatternCompletionTemplatesStimuliSetsStudiesByStudyIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/pattern-completion/templates/stimuli-sets/studies/1");
}

// The pictures form one family under images/, and an extra operation swaps them without sending
// any picture.
TEST_F(RoutesTest, RepeatedLearningStimuli)
{
    const auto& api = Swagger::RepeatedLearningStimuliApi();
    Expect<NoResult>(
        api.ApiV1ParadigmsRepeatedLearningByIdDeleteWithHttpInfo(1), "DELETE /api/v1/paradigms/repeated-learning/1");
    Expect<RepeatedLearningStimulusResponse>(
        api.ApiV1ParadigmsRepeatedLearningByIdPutWithHttpInfo(1, Blank<UpsertRepeatedLearningStimulusRequest>()),
        "PUT /api/v1/paradigms/repeated-learning/1", JsonObject);
    // The three picture calls build the same path from 1 and a/b; only this GET adds a query, and
    // only it changes the Accept value.
    Expect<NoResult>(api.ApiV1ParadigmsRepeatedLearningByStimulusIdImagesByImageTypeGetWithHttpInfo(1, "a/b", "i"),
        "GET /api/v1/paradigms/repeated-learning/1/images/a%2Fb?imageSize=i", NoBody, "image/jpeg");
    Expect<NoResult>(
        api.ApiV1ParadigmsRepeatedLearningByStimulusIdImagesByImageTypePostWithHttpInfo(1, "a/b", Upload()),
        "POST /api/v1/paradigms/repeated-learning/1/images/a%2Fb", "form image");
    Expect<NoResult>(api.ApiV1ParadigmsRepeatedLearningByStimulusIdImagesByImageTypePutWithHttpInfo(1, "a/b", Upload()),
        "PUT /api/v1/paradigms/repeated-learning/1/images/a%2Fb", "form image");
    // Here swap stands where the other calls have the image type, so the path has the same shape
    // as an upload's. The body tells them apart: this POST must have neither a body nor a
    // Content-Type header, while an upload must be a form.
    Expect<NoResult>(api.ApiV1ParadigmsRepeatedLearningByStimulusIdImagesSwapPostWithHttpInfo(1),
        "POST /api/v1/paradigms/repeated-learning/1/images/swap");
    Expect<List<RepeatedLearningStimulusResponse>>(
        api.ApiV1ParadigmsRepeatedLearningGetWithHttpInfo(), "GET /api/v1/paradigms/repeated-learning");
    Expect<RepeatedLearningStimulusResponse>(
        api.ApiV1ParadigmsRepeatedLearningPostWithHttpInfo(Blank<UpsertRepeatedLearningStimulusRequest>()),
        "POST /api/v1/paradigms/repeated-learning", JsonObject);
}

// Mirrors the repeated-learning operations under another prefix. The prefixes pattern-separation
// and pattern-completion are easy to mix up, and the full literal lines catch that.
TEST_F(RoutesTest, PatternSeparationStimuli)
{
    const auto& api = Swagger::PatternSeparationStimuliApi();
    Expect<NoResult>(
        api.ApiV1ParadigmsPatternSeparationByIdDeleteWithHttpInfo(1), "DELETE /api/v1/paradigms/pattern-separation/1");
    Expect<PatternSeparationStimulusResponse>(
        api.ApiV1ParadigmsPatternSeparationByIdPutWithHttpInfo(1, Blank<UpsertPatternSeparationStimulusRequest>()),
        "PUT /api/v1/paradigms/pattern-separation/1", JsonObject);
    Expect<NoResult>(api.ApiV1ParadigmsPatternSeparationByStimulusIdImagesByImageTypeGetWithHttpInfo(1, "a/b", "i"),
        "GET /api/v1/paradigms/pattern-separation/1/images/a%2Fb?imageSize=i", NoBody, "image/jpeg");
    Expect<NoResult>(
        api.ApiV1ParadigmsPatternSeparationByStimulusIdImagesByImageTypePostWithHttpInfo(1, "a/b", Upload()),
        "POST /api/v1/paradigms/pattern-separation/1/images/a%2Fb", "form image");
    Expect<NoResult>(
        api.ApiV1ParadigmsPatternSeparationByStimulusIdImagesByImageTypePutWithHttpInfo(1, "a/b", Upload()),
        "PUT /api/v1/paradigms/pattern-separation/1/images/a%2Fb", "form image");
    // The stimulus id in the path is all that the swap sends; no image type is passed.
    Expect<NoResult>(api.ApiV1ParadigmsPatternSeparationByStimulusIdImagesSwapPostWithHttpInfo(1),
        "POST /api/v1/paradigms/pattern-separation/1/images/swap");
    Expect<List<PatternSeparationStimulusResponse>>(
        api.ApiV1ParadigmsPatternSeparationGetWithHttpInfo(), "GET /api/v1/paradigms/pattern-separation");
    Expect<PatternSeparationStimulusResponse>(
        api.ApiV1ParadigmsPatternSeparationPostWithHttpInfo(Blank<UpsertPatternSeparationStimulusRequest>()),
        "POST /api/v1/paradigms/pattern-separation", JsonObject);
}

// The lookup by study is narrowed by a level, so it needs two arguments where most template tests
// pass one.
TEST_F(RoutesTest, PatternSeparationTemplates)
{
    const auto& api = Swagger::PatternSeparationTemplatesApi();
    Expect<NoResult>(api.ApiV1ParadigmsPatternSeparationTemplatesStimuliSetsByIdDeleteWithHttpInfo(1),
        "DELETE /api/v1/paradigms/pattern-separation/templates/stimuli-sets/1");
    Expect<PatternSeparationStimuliSetTemplateResponse>(
        api.ApiV1ParadigmsPatternSeparationTemplatesStimuliSetsByIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/pattern-separation/templates/stimuli-sets/1");
    Expect<PatternSeparationStimuliSetTemplateResponse>(
        api.ApiV1ParadigmsPatternSeparationTemplatesStimuliSetsByIdPutWithHttpInfo(
            1, Blank<UpsertPatternSeparationStimuliSetTemplateRequest>()),
        "PUT /api/v1/paradigms/pattern-separation/templates/stimuli-sets/1", JsonObject);
    Expect<List<PatternSeparationStimuliSetTemplateResponse>>(
        api.ApiV1ParadigmsPatternSeparationTemplatesStimuliSetsGetWithHttpInfo(),
        "GET /api/v1/paradigms/pattern-separation/templates/stimuli-sets");
    Expect<PatternSeparationStimuliSetTemplateResponse>(
        api.ApiV1ParadigmsPatternSeparationTemplatesStimuliSetsPostWithHttpInfo(
            Blank<UpsertPatternSeparationStimuliSetTemplateRequest>()),
        "POST /api/v1/paradigms/pattern-separation/templates/stimuli-sets", JsonObject);
    // Here the arguments follow the path order: 1 goes after studies/ and a/b after levels/,
    // encoded to a%2Fb so that the level stays one segment.
    Expect<PatternSeparationStimuliSetTemplateResponse>(
        api.ApiV1ParadigmsPatternSeparationTemplatesStimuliSetsStudiesByStudyIdLevelsByLevelGetWithHttpInfo(1, "a/b"),
        "GET /api/v1/paradigms/pattern-separation/templates/stimuli-sets/studies/1/levels/a%2Fb");
}

// Pictures work as in the pattern-separation test, but there is no swap operation to check.
TEST_F(RoutesTest, VisionTestStimuli)
{
    const auto& api = Swagger::VisionTestStimuliApi();
    Expect<NoResult>(api.ApiV1ParadigmsVisionTestByIdDeleteWithHttpInfo(1), "DELETE /api/v1/paradigms/vision-test/1");
    Expect<VisionTestStimulusResponse>(
        api.ApiV1ParadigmsVisionTestByIdPutWithHttpInfo(1, Blank<UpsertVisionTestStimulusRequest>()),
        "PUT /api/v1/paradigms/vision-test/1", JsonObject);
    Expect<NoResult>(api.ApiV1ParadigmsVisionTestByStimulusIdImagesByImageTypeGetWithHttpInfo(1, "a/b", "i"),
        "GET /api/v1/paradigms/vision-test/1/images/a%2Fb?imageSize=i", NoBody, "image/jpeg");
    Expect<NoResult>(api.ApiV1ParadigmsVisionTestByStimulusIdImagesByImageTypePostWithHttpInfo(1, "a/b", Upload()),
        "POST /api/v1/paradigms/vision-test/1/images/a%2Fb", "form image");
    Expect<NoResult>(api.ApiV1ParadigmsVisionTestByStimulusIdImagesByImageTypePutWithHttpInfo(1, "a/b", Upload()),
        "PUT /api/v1/paradigms/vision-test/1/images/a%2Fb", "form image");
    Expect<List<VisionTestStimulusResponse>>(
        api.ApiV1ParadigmsVisionTestGetWithHttpInfo(), "GET /api/v1/paradigms/vision-test");
    // Creating takes CreateVisionTestStimulusRequest while the PUT above takes
    // UpsertVisionTestStimulusRequest, yet both must give VisionTestStimulusResponse.
    Expect<VisionTestStimulusResponse>(
        api.ApiV1ParadigmsVisionTestPostWithHttpInfo(Blank<CreateVisionTestStimulusRequest>()),
        "POST /api/v1/paradigms/vision-test", JsonObject);
}

// Ends the template tests with the plain form of the lookup, by study id alone.
TEST_F(RoutesTest, VisionTestTemplates)
{
    const auto& api = Swagger::VisionTestTemplatesApi();
    Expect<NoResult>(api.ApiV1ParadigmsVisionTestTemplatesStimuliSetsByIdDeleteWithHttpInfo(1),
        "DELETE /api/v1/paradigms/vision-test/templates/stimuli-sets/1");
    Expect<VisionTestStimuliSetTemplateResponse>(api.ApiV1ParadigmsVisionTestTemplatesStimuliSetsByIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/vision-test/templates/stimuli-sets/1");
    Expect<VisionTestStimuliSetTemplateResponse>(api.ApiV1ParadigmsVisionTestTemplatesStimuliSetsByIdPutWithHttpInfo(
                                                     1, Blank<UpsertVisionTestStimuliSetTemplateRequest>()),
        "PUT /api/v1/paradigms/vision-test/templates/stimuli-sets/1", JsonObject);
    Expect<List<VisionTestStimuliSetTemplateResponse>>(
        api.ApiV1ParadigmsVisionTestTemplatesStimuliSetsGetWithHttpInfo(),
        "GET /api/v1/paradigms/vision-test/templates/stimuli-sets");
    Expect<VisionTestStimuliSetTemplateResponse>(api.ApiV1ParadigmsVisionTestTemplatesStimuliSetsPostWithHttpInfo(
                                                     Blank<UpsertVisionTestStimuliSetTemplateRequest>()),
        "POST /api/v1/paradigms/vision-test/templates/stimuli-sets", JsonObject);
    Expect<VisionTestStimuliSetTemplateResponse>(
        api.ApiV1ParadigmsVisionTestTemplatesStimuliSetsStudiesByStudyIdGetWithHttpInfo(1),
        "GET /api/v1/paradigms/vision-test/templates/stimuli-sets/studies/1");
}

// Uses the phase lookup because it has two required arguments, which lets the test show which one
// is reported first.
TEST_F(RoutesTest, AMissingArgumentNamesItsGroupAndSendsNothing)
{
    const auto& api = Swagger::FadeTemplatesApi();
    // The matcher wants an ApiException whose whole message equals the built text, so for phase it
    // must start with "Missing required parameter 'phase'". The operation name is fixed in the
    // text, which holds both calls below to the same ending.
    const auto missing = [](const char* name) {
        return testing::ThrowsMessage<ApiException>(testing::StrEq(std::string("Missing required parameter '") + name
            + "' when calling FadeTemplatesApi->ApiV1ParadigmsFadeTemplatesStimuliSetsByPhaseStudiesByStudyIdGet"));
    };
    // Both arguments are missing, and the message must name studyId. So the check follows the
    // order of the parameters, not of the path, where the phase comes first.
    EXPECT_THAT(
        [&] { api.ApiV1ParadigmsFadeTemplatesStimuliSetsByPhaseStudiesByStudyIdGet(std::nullopt, std::nullopt); },
        missing("studyId"));
    // With 3 as the study id the check must move on to the phase. The exception has to leave the
    // call itself, since the matcher sees only what the lambda throws; an error reported later
    // through the started operation would not match. The message also names the operation without
    // the Async ending.
    EXPECT_THAT([&] { api.ApiV1ParadigmsFadeTemplatesStimuliSetsByPhaseStudiesByStudyIdGetAsync(3, std::nullopt); },
        missing("phase"));
    // This covers both calls above, so a call that does send a request must not be added before it
    // in this test.
    EXPECT_TRUE(server.Requests().empty());
}

}
