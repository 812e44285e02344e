// QuestionLayout's entry points: which form answers which question.

#include "foundation/events/EventManager.h"
#include "foundation/logging/LogExtensions.h"
#include "screens/exercise/questions/QuestionLayout.h"
#include "screens/exercise/questions/forms/ChoiceForm.h"
#include "screens/exercise/questions/forms/DateTimeForm.h"
#include "screens/exercise/questions/forms/NumberForm.h"
#include "screens/exercise/questions/forms/SliderForm.h"
#include "screens/exercise/questions/forms/TextForm.h"

namespace Quorvane::Veltaro {

namespace {

using Api::Enums::DatePresentation;
using Api::Enums::NumberPresentation;

// Absent settings become default ones, so callers can read single values without testing for the
// settings first. The type is taken from the optional that the question returns, which lets one
// template serve the different kinds of question.
template <class Question>
auto SettingsOf(const Question& question)
{
    return question.AnswerSettings().value_or(typename std::decay_t<decltype(question.AnswerSettings())>::value_type());
}

// A value outside the listed ones gives no pickers, which SetDateTimeQuestion turns into a
// rejection.
Pickers PickersOf(DatePresentation presentation)
{
    switch (presentation) {
    case DatePresentation::Date:
        return Picker::Day | Picker::Month | Picker::Year;
    case DatePresentation::DateTime:
        return Picker::Time | Picker::Day | Picker::Month | Picker::Year;
    case DatePresentation::DayMonth:
        return Picker::Day | Picker::Month;
    }
    return Picker::None;
}

/// A range of years or of months, as dates.
Api::AnswerRangeSettingsDateTimeOffset DateRangeOf(const NumberScale& scale, Picker part)
{
    const auto dateOf = [part](std::optional<float> bound) -> std::optional<DateTimeOffset> {
        if (!bound)
            return std::nullopt;
        // Kept within what a DateTime accepts, as a bound is any float. The cast cuts off the
        // fraction after the clamp: a month bound of 0 becomes 1, 2.9 becomes 2 and 15 becomes 12.
        const auto upTo = [&bound](float most) { return static_cast<int>(std::clamp(*bound, 1.0f, most)); };
        // The parts not asked for are set to 1. A year of 2020 becomes 1 January 2020, and a month
        // of 3 becomes 1 March of year 1.
        return DateTimeOffset(part == Picker::Year ? DateTime(upTo(9999), 1, 1) : DateTime(1, upTo(12), 1), {});
    };
    // A missing bound stays missing, so the range is open on that side.
    return Api::AnswerRangeSettingsDateTimeOffset(dateOf(scale.min), dateOf(scale.max));
}

}

ContentDataPtr QuestionLayout::SetQuestionInfo(
    const std::optional<QString>& questionText, const std::optional<Api::QuestionDescription>& description)
{
    const Api::QuestionDescription texts = description.value_or(Api::QuestionDescription());
    return SetQuestionInfo(
        questionText.value_or(""), texts.ShortDescription().value_or(""), texts.LongDescription().value_or(""));
}

void QuestionLayout::SetTextQuestion(const Api::TextQuestion& question)
{
    SetTextQuestion(
        question, [this](const auto& args) { Broadcast(this, QuestionEvents::TextQuestionAnswered, args); });
}

void QuestionLayout::SetTextQuestion(const Api::TextQuestion& question, Callback<TextQuestionAnsweredArgs> callback)
{
    SetQuestionInfo(question.Text(), question.Description());
    // The question is copied into the handler, because the answer comes long after the caller's
    // reference may have ended.
    _form = std::make_unique<TextForm>(
        *this, question, SettingsOf(question), [question, callback = std::move(callback)](const QString& text) {
            callback({question, text});
        });
}

void QuestionLayout::SetNumberQuestion(const Api::NumberQuestion& question)
{
    // Shared by the number field, the slider and the pickers below, so each of them broadcasts the
    // same event with a float.
    const auto submit = [this, question](float number) {
        Broadcast(this, QuestionEvents::NumberQuestionAnswered, NumberQuestionAnsweredArgs(question, number));
    };
    const auto presentation = SettingsOf(question).PresentationType();
    const QString placeholder = SettingsOf(question).PlaceholderText().value_or("");
    const NumberScale scale(question);

    // Handled before the texts are set, since SetDateTimeQuestion sets them itself and they would
    // otherwise appear twice.
    if (presentation == NumberPresentation::YearPicker || presentation == NumberPresentation::MonthPicker) {
        const Picker part = presentation == NumberPresentation::YearPicker ? Picker::Year : Picker::Month;
        // Turns the picked date back into the number asked for: 1 March of year 1 gives 3 for a
        // month question, and 1 January 2020 gives 2020 for a year question.
        const auto submitPart = [part, submit](const DateTimeOffset& date) {
            submit(static_cast<float>(part == Picker::Year ? date.ClockTime().Year() : date.ClockTime().Month()));
        };
        return SetDateTimeQuestion(question.Text().value_or(""),
            question.Description().value_or(Api::QuestionDescription()), DateRangeOf(scale, part), part, submitPart,
            placeholder);
    }

    // Set before the checks, so that a rejected question still shows its text above the notice.
    SetQuestionInfo(question.Text(), question.Description());
    if (presentation != NumberPresentation::InputBox && presentation != NumberPresentation::Slider)
        return Reject("it has no known presentation type.");
    // Written as a negation so that NaN is refused along with zero and negative steps. A missing
    // step is accepted.
    if (scale.step && !(*scale.step > 0))
        return Reject("its step is not above zero.");

    // A slider needs both ends. If one is missing, the error is logged and control falls through
    // to the input box at the end, so the question can still be answered.
    if (presentation == NumberPresentation::Slider) {
        if (scale.min && scale.max) {
            _form = std::make_unique<SliderForm>(*this, scale, submit);
            return;
        }
        LogError(
            this, "Question is set to slider but has not min and max value defined. Setting it to input box instead.");
    }
    _form = std::make_unique<NumberForm>(*this, question, placeholder, submit);
}

void QuestionLayout::SetDateTimeQuestion(const Api::DateTimeQuestion& question)
{
    const Api::DateTimeAnswerSettings settings = SettingsOf(question);
    const auto submit = [this, question](const DateTimeOffset& moment) {
        Broadcast(this, QuestionEvents::DateTimeQuestionAnswered, DateTimeQuestionAnsweredArgs(question, moment));
    };
    // A missing presentation type is passed on as no pickers and is rejected there. The other
    // missing settings become an open range and empty placeholders.
    SetDateTimeQuestion(question.Text().value_or(""), question.Description().value_or(Api::QuestionDescription()),
        settings.AnswerRange().value_or(Api::AnswerRangeSettingsDateTimeOffset()),
        settings.PresentationType() ? PickersOf(*settings.PresentationType()) : Picker::None, submit,
        settings.PlaceholderText().value_or(""), settings.TimePlaceholderText().value_or(""));
}

// Date, time, year and month questions all end up here, and differ only in their pickers, range,
// placeholders and the callback that converts the picked moment.
void QuestionLayout::SetDateTimeQuestion(const QString& questionText, const Api::QuestionDescription& description,
    const Api::AnswerRangeSettingsDateTimeOffset& range, Pickers pickers, Callback<DateTimeOffset> callback,
    const QString& datePlaceholder, const QString& timePlaceholder, std::optional<TimeSpan> time)
{
    // The texts come first because the form is handed the content of the short description, which
    // is null if there is none.
    const ContentDataPtr shortDescription = SetQuestionInfo(questionText, description);
    // Returns before a form is made, so the page has the texts and the notice but no inputs.
    if (!pickers)
        return Reject("it asks for no part of a date.");
    _form = std::make_unique<DateTimeForm>(*this,
        DateTimeForm::Settings{pickers, range, datePlaceholder, timePlaceholder, time}, shortDescription,
        std::move(callback));
}

void QuestionLayout::SetTimeQuestion(const Api::TimeQuestion& question)
{
    SetTimeQuestion(question, [this, question](const TimeSpan& time) {
        Broadcast(this, QuestionEvents::TimeQuestionAnswered, TimeQuestionAnsweredArgs(question, time));
    });
}

void QuestionLayout::SetTimeQuestion(
    const Api::TimeQuestion& question, Callback<TimeSpan> callback, std::optional<TimeSpan> time)
{
    // The form delivers a full moment, of which only the time of day is passed on. The date in it
    // has no meaning for a time question.
    const auto submit = [callback = std::move(callback)](
                            const DateTimeOffset& moment) { callback(moment.ClockTime().TimeOfDay()); };
    // Only the time picker is asked for, so the range is left open and the date placeholder empty.
    // The question's single placeholder goes to the time.
    SetDateTimeQuestion(question.Text().value_or(""), question.Description().value_or(Api::QuestionDescription()),
        Api::AnswerRangeSettingsDateTimeOffset(), Picker::Time, submit, {},
        SettingsOf(question).PlaceholderText().value_or(""), time);
}

void QuestionLayout::SetMultipleChoiceQuestion(const Api::MultipleChoiceQuestion& question, bool addConfirmButton)
{
    SetMultipleChoiceQuestion(question, addConfirmButton,
        [this](const auto& args) { Broadcast(this, QuestionEvents::MultipleChoiceQuestionAnswered, args); });
}

void QuestionLayout::SetMultipleChoiceQuestion(const Api::MultipleChoiceQuestion& question, bool addConfirmButton,
    Callback<MultipleChoiceQuestionAnsweredArgs> callback)
{
    SetQuestionInfo(question.Text(), question.Description());
    // The form receives the caller's wish for a confirm button along with the settings, as these
    // can require one regardless.
    _form = std::make_unique<ChoiceForm>(*this, question, SettingsOf(question), addConfirmButton,
        [question, callback = std::move(callback)](const AnswerChoices& chosen) {
            callback({question, chosen});
        });
}

void QuestionLayout::ResetMultipleChoiceButtonStates()
{
    // The cast gives null both for a form of another kind and when no form has been made, and the
    // call then does nothing.
    if (auto* choices = dynamic_cast<ChoiceForm*>(_form.get()))
        choices->Reset();
}

}
