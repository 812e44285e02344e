#include "screens/exercise/questions/forms/NumberForm.h"

#include "app/localization/Loca.h"
#include "host/fields/InputField.h"
#include "host/values/NumberText.h"
#include "screens/exercise/questions/QuestionAnswerValidation.h"
#include "screens/exercise/questions/QuestionLayout.h"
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

std::optional<LocalizedString> RangeHint(const NumberScale& scale)
{
    const auto text = [](float bound) { return Loca::Culture().Format(bound); };
    if (scale.min && scale.max)
        return Loca::Get("number_range_from_to", {{"min", text(*scale.min)}, {"max", text(*scale.max)}});
    if (scale.min)
        return Loca::Get("number_range_at_least", "min", text(*scale.min));
    if (scale.max)
        return Loca::Get("number_range_at_most", "max", text(*scale.max));
    return std::nullopt;
}

/// The steps on either side of a number that lies between two, as far as they are within the bounds.
LocalizedString StepHint(const NumberScale& scale, float typed)
{
    const float step = *scale.step;
    const float below = scale.Origin() + std::floor((typed - scale.Origin()) / step) * step;
    const auto text = [](float number) { return Loca::Culture().Format(number); };
    const LocalizedString::Parameters steps{
        {"step", text(step)}, {"below", text(below)}, {"above", text(below + step)}};
    if (!scale.Contains(below))
        return Loca::Get("number_in_steps_one", {{"step", steps.at("step")}, {"number", steps.at("above")}});
    if (!scale.Contains(below + step))
        return Loca::Get("number_in_steps_one", {{"step", steps.at("step")}, {"number", steps.at("below")}});
    return Loca::Get("number_in_steps", steps);
}

}

NumberForm::NumberForm(QuestionLayout& screen, Api::NumberQuestion question, const QString& placeholder, Submit submit)
    : ConfirmedForm(screen, std::move(submit))
    , _question(std::move(question))
    , _scale(_question)
{
    AddField(Globals::Contents::InputField, placeholder, std::bind_front(&NumberForm::SetUp, this));
    if (const auto hint = RangeHint(_scale)) {
        _rangeHint = Screen().AddSecondaryText(Screen().MainContainer(), *hint);
        _rangeHint->SetVisible(false);
    }
    AddConfirmButton();
}

void NumberForm::SetUp(InputField& field)
{
    field.SetContentType(_scale.HasOnlyWholeNumbers() ? ContentType::IntegerNumber : ContentType::DecimalNumber);
    field.ValueChanged().Connect(this, [this](const QString& text) {
        _typed = text;
        const auto number = Snapped(text);
        const bool isValid =
            number && Shows(text, *number) && QuestionAnswerValidation::ValidateNumberQuestionAnswer(_question, number);
        SetAnswer(isValid ? number : std::nullopt);
        // Told only once the editing ends, so that no one is told off for the first digit of 15.
        if (_rangeHint && !IsOutOfRange(text))
            _rangeHint->SetVisible(false);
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
    if (_rangeHint)
        _rangeHint->SetVisible(IsOutOfRange(field.Text()));
}

bool NumberForm::IsOutOfRange(const QString& text) const
{
    // Read wider, so that a number too large for a float still counts as too large.
    const auto typed = ParseDouble(text);
    if (!typed || std::isnan(*typed))
        return false;
    const auto number = static_cast<float>(*typed);
    return !_scale.Contains(std::isfinite(number) ? _scale.ClampToStep(number) : number);
}

LocalizedString NumberForm::Missing() const
{
    const auto typed = ParseFloat(_typed);
    if (!typed || !std::isfinite(*typed))
        return Loca::Get("answer_missing_number");
    if (IsOutOfRange(_typed))
        return *RangeHint(_scale);
    if (_scale.step && !Shows(_typed, _scale.ClampToStep(*typed)))
        return StepHint(_scale, *typed);
    return Loca::Get("answer_missing_number");
}

std::optional<float> NumberForm::Snapped(const QString& text) const
{
    const auto typed = ParseFloat(text);
    return typed && std::isfinite(*typed) ? std::optional(_scale.ClampToStep(*typed)) : std::nullopt;
}

}
