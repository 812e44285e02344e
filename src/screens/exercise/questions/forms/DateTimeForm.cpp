/*
 * Gathers a date, a time or both through pickers and joins them into one answer. AddPicker wires
 * the shared parts: a field that opens the picker, the picker itself, and an OK button that reads
 * it. What is set in a picker reaches _date or _time only on OK, after which UpdateAnswer rebuilds
 * the answer, so closing a picker otherwise leaves it unchanged. SetOpen swaps the open picker
 * with everything in _mainContents, so whatever has to make way for a picker must be in that list.
 */
#include "screens/exercise/questions/forms/DateTimeForm.h"

#include "app/localization/Loca.h"
#include "screens/exercise/questions/QuestionLayout.h"
#include "ui/framework/templates/Content.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/input/BackKey.h"
#include "ui/kit/pickers/DatePicker.h"
#include "ui/kit/pickers/ScrollTimePicker.h"

namespace Quorvane::Veltaro {

namespace {

namespace Contents = Globals::Contents;

/// Returns whether there is a bound.
bool Limit(DateRangeThreshold& threshold, const std::optional<DateTimeOffset>& bound)
{
    // Takes the calendar day as written in the bound and drops its time of day. Without a bound
    // the threshold is left alone, and the returned false switches that side of the range off.
    if (bound)
        threshold.SetThreshold(bound->ClockTime().Year(), bound->ClockTime().Month(), bound->ClockTime().Day());
    return bound.has_value();
}

}

DateTimeForm::DateTimeForm(
    QuestionLayout& screen, Settings settings, const ContentDataPtr& shortDescription, Submit submit)
    : ConfirmedForm(screen, std::move(submit))
    , _settings(std::move(settings))
{
    // A part that is not asked for gets a default value here, so that UpdateAnswer and Missing
    // wait just for the parts that are.
    if (_settings.pickers.testAnyFlags(Picker::Day | Picker::Month | Picker::Year))
        AddDatePicker();
    else
        _date = DateTime().Date();
    if (_settings.pickers.testFlag(Picker::Time))
        AddTimePicker();
    else
        _time = TimeSpan();

    // There may be an answer already: where only a time is asked for and the settings bring 8:30,
    // the form starts with 8:30 on the default date.
    UpdateAnswer();
    // The confirm button joins the list that SetOpen hides, or it would stand beside the OK button
    // of an open picker.
    _mainContents.push_back(AddConfirmButton());
    if (shortDescription)
        _mainContents.push_back(shortDescription);
}

void DateTimeForm::AddDatePicker()
{
    // The function runs on OK: it stores the date first and then returns the text for the field.
    AddPicker(_dateParts, Contents::DatePicker, _settings.datePlaceholder, [this] {
        const auto* picker = _dateParts.picker->FindComponent<DatePicker>();
        _date = picker->PickedDate();
        return picker->ToLongDateString();
    });
    WhenShown<DatePicker>(_dateParts.picker, std::bind_front(&DateTimeForm::SetUp, this));
    _dateParts.button->AddCustomEvent(this, [this] { _dateParts.picker->FindComponent<DatePicker>()->Reset(); });
    GreyButton::SayWhatIsMissing(_dateParts.okButton, this, [this] { return MissingDate(); });
}

void DateTimeForm::SetUp(DatePicker& picker)
{
    picker.SetCulture(Loca::Culture());
    picker.Range.IsMinEnabled = Limit(picker.Range.Min, _settings.range.MinValue());
    picker.Range.IsMaxEnabled = Limit(picker.Range.Max, _settings.range.MaxValue());
    picker.YearInfo.Pick = _settings.pickers.testFlag(Picker::Year);
    picker.MonthInfo.Pick = _settings.pickers.testFlag(Picker::Month);
    picker.DayInfo.Pick = _settings.pickers.testFlag(Picker::Day);
    // OK stays disabled until a date is selected, so the function that reads the picker finds one.
    _dateParts.okButton->SetInteractible(false);
    picker.OnDateSelected().Connect(this, [this](DatePicker&) { _dateParts.okButton->SetInteractible(true); });
}

void DateTimeForm::AddTimePicker()
{
    AddPicker(_timeParts, Contents::TimePicker, _settings.timePlaceholder, [this] {
        const auto* picker = _timeParts.picker->FindComponent<ScrollTimePicker>();
        _time = picker->SelectedTime();
        return picker->ToString();
    });
    // A preset time counts as picked without a press on OK. This has to follow AddPicker, which
    // creates the button that shows the text.
    if (_settings.time) {
        _time = _settings.time;
        ShowPicked(_timeParts, ScrollTimePicker::TextOf(*_time, Loca::Culture()));
    }
    Screen().Localize(_timeParts.picker, Contents::TimePicker.Value.HoursHeader, "lbl_hours");
    Screen().Localize(_timeParts.picker, Contents::TimePicker.Value.MinutesHeader, "lbl_minutes");
    // It opens at the time that the field shows, or at its own while the field is empty, also where the wheels were
    // turned and then left without OK.
    const auto showTime = [this](ScrollTimePicker& picker) { picker.StartAt(_time); };
    WhenShown<ScrollTimePicker>(_timeParts.picker, [this, showTime](ScrollTimePicker& picker) {
        picker.Initialize(Loca::Culture());
        showTime(picker);
        // OK works only while the wheels are at rest, so no value is taken in the middle of a
        // turn.
        picker.SelectionStateChanged().Connect(
            this, [this](bool isAtRest) { _timeParts.okButton->SetInteractible(isAtRest); });
    });
    GreyButton::SayWhatIsMissing(_timeParts.okButton, this, "answer_wheels_moving");
    _timeParts.button->AddCustomEvent(this, [this, showTime] {
        // The picker may have no component yet at the first press. In that case the handler for
        // its first showing sets the time.
        if (auto* picker = _timeParts.picker->FindComponent<ScrollTimePicker>())
            showTime(*picker);
    });
}

// The handlers keep a reference to `parts`, so it must be a member that lives as long as the form,
// not a local of the caller.
void DateTimeForm::AddPicker(
    PickerParts& parts, const QString& contentId, const QString& placeholder, std::function<QString()> takeResult)
{
    constexpr auto& values = Contents::PickerButton.Value;
    parts.button = _mainContents.emplace_back(Add(Contents::PickerButton));
    parts.button->SetValueOverride(values.Placeholder, TextPlaceholders::Solve(placeholder));
    parts.button->AddCustomEvent(this, [this, &parts] { SetOpen(parts, true); });
    parts.picker = Add(contentId);
    // An open picker is shut by the back key, and leaves the answer as it was.
    parts.picker->OnLinkedObjectCreated(this, [this, &parts] {
        BackKeyTarget::AddTo(*parts.picker->Object(), BackKeyTarget::Kind::Opened,
            Bind(this, [this, &parts] { SetOpen(parts, false); }));
    });
    // takeResult must run before UpdateAnswer, as it writes the value from which the answer is
    // built.
    parts.okButton = AddMainButton("btn_ok", [this, &parts, takeResult = std::move(takeResult)] {
        ShowPicked(parts, takeResult());
        SetOpen(parts, false);
        UpdateAnswer();
    });
    SetOpen(parts, false);
}

void DateTimeForm::ShowPicked(const PickerParts& parts, const QString& text)
{
    constexpr auto& values = Contents::PickerButton.Value;
    parts.button->SetValueOverride(values.Placeholder, QString(""));
    parts.button->SetValueOverride(values.Text, text);
}

// Opening and closing both disable the OK button. It is the picker's own signal, a selected date
// or resting wheels, that enables it again.
void DateTimeForm::SetOpen(const PickerParts& parts, bool isOpen)
{
    for (const ContentDataPtr& content : _mainContents)
        content->SetVisible(!isOpen);
    parts.okButton->SetInteractible(false);
    parts.okButton->SetVisible(isOpen);
    parts.picker->SetVisible(isOpen);
}

LocalizedString DateTimeForm::Missing() const
{
    // With both parts missing, the date is asked for first. A date that is not wanted was filled
    // in by the constructor, so a form for a time alone asks for the time.
    return _date ? Loca::Get("answer_missing_time") : MissingDate();
}

LocalizedString DateTimeForm::MissingDate() const
{
    // Compares the whole set of flags: year and month together match neither case and get the
    // general text for a date.
    if (_settings.pickers == Pickers(Picker::Year))
        return Loca::Get("answer_missing_year");
    if (_settings.pickers == Pickers(Picker::Month))
        return Loca::Get("answer_missing_month");
    return Loca::Get("answer_missing_date");
}

// One missing part withdraws the whole answer, so a date without its time cannot be sent.
void DateTimeForm::UpdateAnswer()
{
    SetAnswer(_date && _time ? std::optional(DateTimeOffset(DateTime(*_date, *_time), {})) : std::nullopt);
}

}
