/*
 * Adds an on/off state to Selectable: clicks, code and the group all change it through SetIsOn,
 * which raises both signals.
 */
#pragma once

#include "host/controls/Selectable.h"
#include "host/controls/ToggleGroup.h"
#include "host/core/Signal.h"

namespace Quorvane {

/// A control that a click switches on and off.
class Toggle : public Selectable, public IPointerClickHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn READ IsOn WRITE SetIsOn NOTIFY isOnChanged)
    Q_PROPERTY(Quorvane::Graphic* graphic READ CheckMark WRITE SetCheckMark)
    Q_PROPERTY(Quorvane::ToggleGroup* group READ Group WRITE SetGroup)

public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    // Raised after isOnChanged, and only when the state really changes.
    Signal<bool>& OnValueChanged() { return _valueChanged; }

    /// Shown only while on.
    Graphic* CheckMark() const { return _checkMark; }
    void SetCheckMark(Graphic* graphic);
    ToggleGroup* Group() const { return _group; }
    // Null leaves the toggle without a group.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& pointer) override;

Q_SIGNALS:
    void isOnChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void JoinGroup();
    void LeaveGroup();
    void ShowCheckMark(float seconds);

    Signal<bool> _valueChanged;
    Ref<Graphic> _checkMark;
    // Reads as null once the group is gone; the toggle then switches freely.
    Ref<ToggleGroup> _group;
    bool _isOn = false;
};

}
