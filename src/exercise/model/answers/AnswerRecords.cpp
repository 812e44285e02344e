/*
 * Maps the runtime type of an answer record to the function that posts it, and tells
 * IStepAnswerRequest which step type belongs to each record type. Both happen in Row while the
 * static map in Table is being built, so the first use of the table also does the registration.
 * Send looks up the record's dynamic type, bundles the session id and the callbacks into a
 * Delivery and runs the poster it finds. That poster casts the record back to its concrete type
 * and, except for the dummy record, starts an asynchronous Swagger operation whose reply comes
 * back through the Delivery.
 */
#include "exercise/model/answers/AnswerRecords.h"

#include "exercise/model/paradigms/ParadigmSteps.h"
#include "exercise/model/steps/EvaluationSteps.h"
#include "exercise/model/steps/QuestionSteps.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/paradigms/DigitSymbolAnswersApi.h"
#include "rest/endpoints/paradigms/FaceNameAnswersApi.h"
#include "rest/endpoints/paradigms/FadeAnswersApi.h"
#include "rest/endpoints/paradigms/PatternCompletionAnswersApi.h"
#include "rest/endpoints/paradigms/PatternSeparationAnswersApi.h"
#include "rest/endpoints/paradigms/RepeatedLearningAnswersApi.h"
#include "rest/endpoints/paradigms/VisionTestAnswersApi.h"
#include "rest/endpoints/questions/QuestionAnswersApi.h"
#include "rest/endpoints/sessions/SessionsApi.h"

#include <typeindex>

namespace Quorvane::Veltaro::AnswerRecords {
namespace {

using namespace Api;

// What a poster needs besides the record. Only PostSummary reads the session id; the other posters
// ignore it.
struct Delivery {
    int sessionId;
    Callback<ReplyOutcome> onSuccess;
    Callback<ErrorResponse> onFail;

    /// For an operation's success, whatever its result.
    auto Delivered() const
    {
        // The callback is copied into the closure because Send passes its Delivery as a temporary,
        // which is gone by the time an asynchronous reply arrives. The generic parameter lets the
        // same closure take the response type of each operation, as long as it has Outcome().
        return [onSuccess = onSuccess](const auto& response) {
            if (onSuccess)
                onSuccess(response.Outcome());
        };
    }
};

using Poster = std::function<void(const IStepAnswerRequest&, const Delivery&)>;

// Builds one table entry and, as a side effect, registers a factory that makes an empty TStep for
// the record type. Both template arguments are written out at the call, so the generic lambda from
// POST can convert to this plain function pointer with its record type fixed to TRecord. That
// conversion works only while the lambda captures nothing.
template <class TRecord, class TStep>
std::pair<std::type_index, Poster> Row(void (*post)(const TRecord&, const Delivery&))
{
    // Several record types may share a step type: DigitSymbolStep is registered for both the
    // learning and the retrieval answer.
    IStepAnswerRequest::Register<TRecord>([] { return std::make_shared<TStep>(); });
    return {typeid(TRecord), [post](const IStepAnswerRequest& record, const Delivery& delivery) {
                // The cast needs no check of its own: Send finds this entry by the typeid of the
                // record, so the object is exactly a TRecord.
                post(static_cast<const TRecord&>(record), delivery);
            }};
}

// The session id goes to the operation as an argument of its own ahead of the record, which the
// shape of POST does not allow for.
void PostSummary(const SaveSessionSummaryRequest& record, const Delivery& delivery)
{
    Swagger::SessionsApi().ApiV1SessionsBySessionIdSummaryPostAsyncWithHttpInfo(
        delivery.sessionId, record, delivery.Delivered(), delivery.onFail);
}

void PostDrawings(const SaveDigitSymbolLearningAnswerRequest& record, const Delivery& delivery)
{
    // The backend wants the list even when it is empty.
    SaveDigitSymbolLearningAnswerRequest complete = record;
    // Only the copy is changed, so the caller's record stays as it was given.
    complete.SetAnswers(ItemsOf(record.Answers()));
    Swagger::DigitSymbolAnswersApi().ApiV1AnswersParadigmsDigitSymbolLearningPostAsyncWithHttpInfo(
        complete, delivery.Delivered(), delivery.onFail);
}

// No request goes out. Success with an outcome of 200 is reported before Send returns, so a caller
// must be ready for its callback to run inside its own call.
void PostNothing(const DummyPatternSeparationRetrievalAnswerModel&, const Delivery& delivery)
{
    delivery.onSuccess(ReplyOutcome(200));
}

// Makes a poster that passes the record on unchanged. The operation name is glued to its suffix,
// so POST(FadeAnswersApi, ApiV1AnswersParadigmsFadeLearningPost) calls
// ApiV1AnswersParadigmsFadeLearningPostAsyncWithHttpInfo on Swagger::FadeAnswersApi().
#define POST(Group, Operation)                                                                                         \
    [](const auto& record, const Delivery& delivery) {                                                                 \
        Swagger::Group().Operation##AsyncWithHttpInfo(record, delivery.Delivered(), delivery.onFail);                  \
    }

const std::map<std::type_index, Poster>& Table()
{
    // Built once, on the first call. A new record type needs a row here: without one it is not
    // registered with its step from this table, and Send finds no poster for it.
    static const std::map<std::type_index, Poster> table{
        Row<SaveQuestionAnswerCommandString, TextQuestionStep>(POST(QuestionAnswersApi, ApiV1AnswersQuestionsTextPost)),
        Row<SaveQuestionAnswerCommandSingle, NumberQuestionStep>(
            POST(QuestionAnswersApi, ApiV1AnswersQuestionsNumberPost)),
        Row<SaveQuestionAnswerCommandDateTimeOffset, DateTimeQuestionStep>(
            POST(QuestionAnswersApi, ApiV1AnswersQuestionsDateTimePost)),
        Row<SaveQuestionAnswerCommandTimeSpan, TimeQuestionStep>(
            POST(QuestionAnswersApi, ApiV1AnswersQuestionsTimePost)),
        Row<SaveQuestionAnswerCommandIEnumerableAnswerChoice, MultipleChoiceQuestionStep>(
            POST(QuestionAnswersApi, ApiV1AnswersQuestionsMultipleChoicePost)),
        Row<SaveLearningFadeAnswerRequest, FadeLearningStep>(
            POST(FadeAnswersApi, ApiV1AnswersParadigmsFadeLearningPost)),
        Row<SaveRetrievalFadeAnswerRequest, FadeRetrievalStep>(
            POST(FadeAnswersApi, ApiV1AnswersParadigmsFadeRetrievalPost)),
        Row<SavePatternCompletionAnswerRequest, PatternCompletionStep>(
            POST(PatternCompletionAnswersApi, ApiV1AnswersParadigmsPatternCompletionPost)),
        Row<SavePatternSeparationAnswerRequest, PatternSeparationLearningStep>(
            POST(PatternSeparationAnswersApi, ApiV1AnswersParadigmsPatternSeparationPost)),
        Row<DummyPatternSeparationRetrievalAnswerModel, PatternSeparationRetrievalStep>(PostNothing),
        Row<SaveRepeatedLearningAnswerRequest, RepeatedLearningStep>(
            POST(RepeatedLearningAnswersApi, ApiV1AnswersParadigmsRepeatedLearningPost)),
        Row<SaveDigitSymbolLearningAnswerRequest, DigitSymbolStep>(PostDrawings),
        Row<SaveDigitSymbolRetrievalAnswerRequest, DigitSymbolStep>(
            POST(DigitSymbolAnswersApi, ApiV1AnswersParadigmsDigitSymbolRetrievalPost)),
        Row<SaveFaceNameAnswerRequest, FaceNameStep>(POST(FaceNameAnswersApi, ApiV1AnswersParadigmsFaceNamePost)),
        Row<SaveVisionTestAnswerRequest, VisionTestStep>(
            POST(VisionTestAnswersApi, ApiV1AnswersParadigmsVisionTestPost)),
        Row<VisionTestSummaryRequest, ProblemEvaluationStep>(
            POST(VisionTestAnswersApi, ApiV1AnswersParadigmsVisionTestSummaryPost)),
        Row<SaveSessionSummaryRequest, SelfEvaluationStep>(PostSummary),
    };
    return table;
}

#undef POST

}

void Register()
{
    // Called for its side effect alone. Later calls find the map already built, so registering
    // again, as PendingAnswer does for each restored record, changes nothing.
    Table();
}

bool IsSummary(const IStepAnswerRequest& record)
{
    // The two summary types are told apart from other records by their reserved step identifiers,
    // not by their C++ type.
    const int identifier = record.StepIdentifier();
    return identifier == SaveSessionSummaryRequest::SessionSummaryFakeStepId
        || identifier == VisionTestSummaryRequest::VisionTestSummaryFakeStepId;
}

void Send(
    const IStepAnswerRequest& record, int sessionId, Callback<ReplyOutcome> onSuccess, Callback<ErrorResponse> onFail)
{
    // typeid on the reference gives the dynamic type of the record. For a type without a row, at()
    // throws std::out_of_range before anything is sent.
    Table().at(typeid(record))(record, {sessionId, std::move(onSuccess), std::move(onFail)});
}

}
