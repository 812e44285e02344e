/*
 * Builds the questions that the app itself asks. Each full `Create` passes description and
 * settings to the constructor, then writes the header straight into its field, and finally sets
 * the answer type through a setter that hands back the question. The short overloads forward to
 * the full ones.
 */
#include "rest/records/questions/Questions.h"

namespace Quorvane::Veltaro::Api {

TextQuestion TextQuestion::Create(const QString& header, OptionalText shortDescription, OptionalText longDescription,
    Enums::TextFormat format, OptionalText placeholder, bool isMultiline, bool isNameInput)
{
    TextQuestion question(
        QuestionDescription(shortDescription, longDescription), TextQuestionSettings(format, placeholder));
    // `Text` and `IsNameInput` are marked read-only in the member list, so this member function
    // writes their fields directly.
    question._valueText = header;
    question._valueIsNameInput = isNameInput;
    return question.SetAnswerType(AnswerTypeEnum::Text).SetIsMultiline(isMultiline);
}

TextQuestion TextQuestion::Create(const QString& header, OptionalText shortDescription, Enums::TextFormat format,
    OptionalText placeholder, bool isMultiline, bool isNameInput)
{
    // `nullopt` leaves the long description absent; the overloads are told apart by whether the
    // format comes third or fourth.
    return Create(header, shortDescription, std::nullopt, format, placeholder, isMultiline, isNameInput);
}

TimeQuestion TimeQuestion::Create(
    const QString& header, OptionalText shortDescription, OptionalText longDescription, OptionalText placeholder)
{
    // The `{}` fills the place of the answer range, so that the placeholder lands in its own
    // member and no bounds are set.
    TimeQuestion question(QuestionDescription(shortDescription, longDescription), TimeAnswerSettings({}, placeholder));
    question._valueText = header;
    return question.SetAnswerType(AnswerTypeEnum::Time);
}

TimeQuestion TimeQuestion::Create(const QString& header, OptionalText shortDescription, OptionalText placeholder)
{
    return Create(header, shortDescription, std::nullopt, placeholder);
}

MultipleChoiceQuestion MultipleChoiceQuestion::Create(
    const QString& questionText, OptionalText shortDescription, AnswerOptions answerOptions)
{
    MultipleChoiceQuestion question(QuestionDescription(shortDescription), std::move(answerOptions));
    question._valueText = questionText;
    return question.SetAnswerType(AnswerTypeEnum::MultipleChoice);
}

}
