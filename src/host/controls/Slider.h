/*
 * Maps a range of numbers onto the track of TrackControl, which handles the pointer, stores the
 * value and calls back here for limits, conversion and display.
 */
#pragma once

#include "host/controls/TrackControl.h"

namespace Quorvane {

/// Picks a number from a range. The fill reaches from the start of its parent to the value.
class Slider : public TrackControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float minValue READ MinValue WRITE SetMinValue NOTIFY rangeChanged)
    Q_PROPERTY(float maxValue READ MaxValue WRITE SetMaxValue NOTIFY rangeChanged)
    Q_PROPERTY(bool wholeNumbers READ WholeNumbers WRITE SetWholeNumbers NOTIFY rangeChanged)
    Q_PROPERTY(Quorvane::SceneObject* fill READ Fill WRITE SetFill)

public:
    float MinValue() const { return _min; }
    void SetMinValue(float value) { ChangeRange(_min, value); }
    float MaxValue() const { return _max; }
    void SetMaxValue(float value) { ChangeRange(_max, value); }
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole) { ChangeRange(_wholeNumbers, whole); }
    float NormalizedValue() const { return Mathf::InverseLerp(_min, _max, Value()); }

    SceneObject* Fill() const { return _fill; }
    void SetFill(SceneObject* fill) { _fill = fill; }

Q_SIGNALS:
    void rangeChanged();

private:
    // With whole numbers, a range of 0.4 to 2.6 leaves 1 and 2: 2.6 rounds to 3 and is brought
    // back to 2.
    float Constrain(float value) const override;
    float ValueAt(float fraction) const override;
    void ShowValue() override;

    template <class T>
    void ChangeRange(T& field, T value)
    {
        // The field is stored first, since SetValue constrains by the new range. On a control that
        // has its object this also moves the handle under an unchanged value: 1 lies at the end of
        // 0 to 1, but in the middle of 0 to 2.
        field = value;
        Q_EMIT rangeChanged();
        SetValue(Value());
    }

    Ref<SceneObject> _fill;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
};

}
