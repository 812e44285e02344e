#pragma once

#include "host/localization/Culture.h"
#include "ui/kit/pickers/ScrollPicker.h"

namespace Quorvane::Veltaro {

/// A time of day on wheels for the hour, the minute and, where the culture has them, AM and PM.
class ScrollTimePicker : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool autoInitialize MEMBER _autoInitialize)
    Q_PROPERTY(QString cultureOnAutoInitialize MEMBER _cultureOnAutoInitialize)
    Q_PROPERTY(Quorvane::Veltaro::ScrollPicker* hourPicker MEMBER _hourPicker)
    Q_PROPERTY(Quorvane::Veltaro::ScrollPicker* minutePicker MEMBER _minutePicker)
    Q_PROPERTY(Quorvane::Veltaro::ScrollPicker* amPmPicker MEMBER _amPmPicker)
    /// By default the object of the AM/PM wheel.
    Q_PROPERTY(Quorvane::SceneObject* amPmPickerContainer MEMBER _amPmPickerContainer)
    Q_PROPERTY(bool hoursHaveLeadingZero MEMBER _hoursHaveLeadingZero)
    Q_PROPERTY(int minuteIntervall MEMBER _minuteIntervall)
    Q_PROPERTY(bool lowerCaseAmPm MEMBER _lowerCaseAmPm)

public:
    /// Before the wheels' first frame. Without a culture it takes that of the current language.
    void Initialize(const std::optional<Culture>& culture = {});
    /// After Initialize: the wheels show that time at once, or open at it instead of their own. Without a time they
    /// go back to their own.
    void StartAt(const std::optional<TimeSpan>& time);

    /// Whether all wheels are at rest.
    bool HasSelectionTime() const;
    /// While a wheel moves, the time that was last read.
    TimeSpan SelectedTime() const;
    /// The selected time as the culture writes it.
    QString ToString() const override;
    static QString TextOf(TimeSpan time, const Culture& culture);
    /// Carries HasSelectionTime. It is also raised each time the picker is shown.
    Signal<bool>& SelectionStateChanged() { return _selectionStateChanged; }

    QString AmDesignator() const { return Cased(_culture.AmDesignator()); }
    QString PmDesignator() const { return Cased(_culture.PmDesignator()); }

    using WheelIds = std::vector<std::pair<ScrollPicker*, QString>>;
    /// Each wheel in use, with the id on which it rests for that time of day.
    WheelIds IdsOf(TimeSpan time) const;

protected:
    void OnCreate() override;

private:
    void Fill(ScrollPicker& wheel, const QStringList& ids);
    QString HourId(int hourOfDay) const;
    QString Cased(const QString& designator) const { return _lowerCaseAmPm ? designator.toLower() : designator; }

    Signal<bool> _selectionStateChanged;
    QString _cultureOnAutoInitialize = "en-US";
    Culture _culture;
    ScrollPicker* _hourPicker = nullptr;
    ScrollPicker* _minutePicker = nullptr;
    ScrollPicker* _amPmPicker = nullptr;
    SceneObject* _amPmPickerContainer = nullptr;
    mutable TimeSpan _lastTime;
    int _minuteIntervall = 1;
    bool _autoInitialize = false;
    bool _hoursHaveLeadingZero = true;
    bool _lowerCaseAmPm = true;
    bool _isInitialized = false;
    bool _useAmPm = false;
};

}
