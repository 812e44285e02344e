/*
 * Gives the five kinds of question step their two hooks and lets a multiple choice step be asked
 * about its answer. When such a step is shown, it broadcasts the event of its kind with the
 * question wrapped in matching args; nothing is drawn here. Its model yield is the GET request for
 * the step's question id, made on a newly built QuestionsApi.
 */
#include "exercise/model/steps/QuestionSteps.h"

#include "app/events/QuestionArgs.h"
#include "foundation/events/EventManager.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/questions/QuestionsApi.h"

namespace Quorvane::Veltaro {

void TextQuestionStep::TriggerShow()
{
    Broadcast(this, QuestionEvents::TextQuestionAsked, TextQuestionAskedArgs(Question()));
}

auto TextQuestionStep::GetModelYield() -> ModelYield
{
    return Api::Swagger::QuestionsApi().ApiV1QuestionsTextByQuestionIdGetYield(QuestionId());
}

void NumberQuestionStep::TriggerShow()
{
    Broadcast(this, QuestionEvents::NumberQuestionAsked, NumberQuestionAskedArgs(Question()));
}

auto NumberQuestionStep::GetModelYield() -> ModelYield
{
    return Api::Swagger::QuestionsApi().ApiV1QuestionsNumberByQuestionIdGetYield(QuestionId());
}

void DateTimeQuestionStep::TriggerShow()
{
    Broadcast(this, QuestionEvents::DateTimeQuestionAsked, DateTimeQuestionAskedArgs(Question()));
}

auto DateTimeQuestionStep::GetModelYield() -> ModelYield
{
    return Api::Swagger::QuestionsApi().ApiV1QuestionsDateTimeByQuestionIdGetYield(QuestionId());
}

void TimeQuestionStep::TriggerShow()
{
    Broadcast(this, QuestionEvents::TimeQuestionAsked, TimeQuestionAskedArgs(Question()));
}

auto TimeQuestionStep::GetModelYield() -> ModelYield
{
    return Api::Swagger::QuestionsApi().ApiV1QuestionsTimeByQuestionIdGetYield(QuestionId());
}

void MultipleChoiceQuestionStep::TriggerShow()
{
    Broadcast(this, QuestionEvents::MultipleChoiceQuestionAsked, MultipleChoiceQuestionAskedArgs(Question()));
}

auto MultipleChoiceQuestionStep::GetModelYield() -> ModelYield
{
    return Api::Swagger::QuestionsApi().ApiV1QuestionsMultipleChoiceByQuestionIdGetYield(QuestionId());
}

// The && tests the record first, so Answer() is not reached while the step holds no answer model.
// An answer with an empty list of choices gives false too, because any_of finds nothing in it. The
// match is on the choice's id, not on its text.
bool MultipleChoiceQuestionStep::WasChosen(const std::optional<QString>& choiceId) const
{
    const auto record = AnswerModel();
    return record && std::ranges::any_of(ItemsOf(record->Answer()), [&](const Api::AnswerChoice& choice) {
        return choice.Id() == choiceId;
    });
}

}
