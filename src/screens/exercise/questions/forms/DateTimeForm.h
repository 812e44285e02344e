#pragma once

#include "rest/records/questions/AnswerSettings.h"
#include "screens/exercise/questions/Pickers.h"
#include "screens/exercise/questions/forms/AnswerForm.h"

namespace Quorvane::Veltaro {

class DatePicker;

/// A button for a date, for a time of day, or one for each. It opens its picker in the place of the whole form.
/// The answer is what the clock and the calendar show, with an offset of zero.
class DateTimeForm : public ConfirmedForm<DateTimeOffset> {
public:
    struct Settings {
        Pickers pickers;
        Api::AnswerRangeSettingsDateTimeOffset range;
        QString datePlaceholder;
        QString timePlaceholder;
        /// What the time's field shows at first, and the answer until another is picked.
        std::optional<TimeSpan> time;
    };

    /// The short description, if there is one, makes way for a picker as well.
    DateTimeForm(QuestionLayout& screen, Settings settings, const ContentDataPtr& shortDescription, Submit submit);

private:
    struct PickerParts {
        ContentDataPtr button;
        ContentDataPtr picker;
        ContentDataPtr okButton;
    };

    void AddDatePicker();
    void SetUp(DatePicker& picker);
    void AddTimePicker();
    /// `takeResult` reads the picker, and returns the text for its button.
    void AddPicker(
        PickerParts& parts, const QString& contentId, const QString& placeholder, std::function<QString()> takeResult);
    void ShowPicked(const PickerParts& parts, const QString& text);
    void SetOpen(const PickerParts& parts, bool isOpen);
    void UpdateAnswer();
    LocalizedString Missing() const override;
    /// What the date picker asks for: a year, a month or a date.
    LocalizedString MissingDate() const;

    Settings _settings;
    std::vector<ContentDataPtr> _mainContents;
    PickerParts _dateParts;
    PickerParts _timeParts;
    std::optional<QDate> _date;
    std::optional<TimeSpan> _time;
};

}
