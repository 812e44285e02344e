/*
 * Changes a toggle's state from clicks or code, and keeps its group, check mark and listeners in
 * step. A toggle joins its group's list only while it is active and enabled. Joining while on
 * switches the others off.
 */
#include "host/controls/Toggle.h"

namespace Quorvane {

void Toggle::SetIsOn(bool isOn)
{
    if (std::exchange(_isOn, isOn) == isOn)
        return;
    // The others go off first, so their signals come before this one's.
    if (isOn && _group && IsActiveAndEnabled())
        _group->SwitchOffAllBut(this);
    // Off at once, so that a screen that is reused never shows the previous answer.
    ShowCheckMark(isOn ? FadeSeconds : 0);
    Q_EMIT isOnChanged();
    _valueChanged(isOn);
}

void Toggle::SetCheckMark(Graphic* graphic)
{
    _checkMark = graphic;
    ShowCheckMark(0);
}

void Toggle::SetGroup(ToggleGroup* group)
{
    // Leaving needs the old group, so it comes before the assignment.
    LeaveGroup();
    _group = group;
    JoinGroup();
}

void Toggle::OnPointerClick(PointerEventData&)
{
    // A toggle that is on goes off unless its group forbids it; then true is set again, which
    // changes nothing.
    SetIsOn(!_isOn || (_group && !_group->AllowsSwitchOff()));
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    JoinGroup();
    ShowCheckMark(0);
}

void Toggle::OnDisable()
{
    LeaveGroup();
    Selectable::OnDisable();
}

void Toggle::JoinGroup()
{
    if (!_group || !IsActiveAndEnabled())
        return;
    _group->_toggles.emplace_back(this);
    if (_isOn)
        _group->SwitchOffAllBut(this);
}

void Toggle::LeaveGroup()
{
    if (_group)
        std::erase(_group->_toggles, this);
}

void Toggle::ShowCheckMark(float seconds)
{
    if (_checkMark && IsActiveAndEnabled())
        _checkMark->CrossFadeAlpha(_isOn ? 1 : 0, seconds);
}

}
