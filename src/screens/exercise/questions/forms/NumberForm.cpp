#include "screens/exercise/questions/forms/NumberForm.h"

#include "host/fields/InputField.h"
#include "host/values/NumberText.h"
#include "screens/exercise/questions/QuestionAnswerValidation.h"
#include "ui/framework/templates/Content.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/input/InputTracker.h"

namespace Quorvane::Veltaro {

namespace {

/// Also false for a text with more digits than a float can carry.
bool Shows(const QString& text, float number)
{
    return ParseDouble(text) == ParseDouble(ShortestText(number));
}

}

NumberForm::NumberForm(QuestionLayout& screen, Api::NumberQuestion question, const QString& placeholder, Submit submit)
    : ConfirmedForm(screen, std::move(submit))
    , _question(std::move(question))
    , _scale(_question)
{
    AddField(Globals::Contents::InputField, placeholder, std::bind_front(&NumberForm::SetUp, this));
    AddConfirmButton();
}

void NumberForm::SetUp(InputField& field)
{
    field.SetContentType(_scale.HasOnlyWholeNumbers() ? ContentType::IntegerNumber : ContentType::DecimalNumber);
    field.ValueChanged().Connect(this, [this](const QString& text) {
        const auto number = Snapped(text);
        const bool isValid =
            number && Shows(text, *number) && QuestionAnswerValidation::ValidateNumberQuestionAnswer(_question, number);
        SetAnswer(isValid ? number : std::nullopt);
    });

    // The press that ends the editing may be on the confirm button, and must not send a number that it has changed.
    InputTracker::EnsureInstance();
    field.EditEnded().Connect(this, [this, &field](const QString&) {
        if (field.IsActiveAndEnabled())
            field.StartRoutine(SnapAfterRelease(&field));
    });
    Snap(field);
}

Routine NumberForm::SnapAfterRelease(InputField* field) const
{
    do
        co_await NextFrame();
    while (InputTracker::Instance().IsAnyButtonDown());
    Snap(*field);
}

void NumberForm::Snap(InputField& field) const
{
    if (const auto number = Snapped(field.Text()); number && !field.IsFocused() && !Shows(field.Text(), *number))
        field.SetText(ShortestText(*number));
}

std::optional<float> NumberForm::Snapped(const QString& text) const
{
    const auto typed = ParseFloat(text);
    return typed && std::isfinite(*typed) ? std::optional(_scale.ClampToStep(*typed)) : std::nullopt;
}

}
