/*
 * Switches a field between plain and password content when a toggle changes, using the object's
 * own toggle if none was set.
 */
#include "ui/kit/input/InputFieldVisibilityToggle.h"

#include "foundation/logging/LogExtensions.h"

namespace Quorvane::Veltaro {

void InputFieldVisibilityToggle::SetVisible(bool visible)
{
    if (_inputField)
        _inputField->SetContentType(visible ? ContentType::Standard : ContentType::Password);
    else
        LogError(this, "_inputField is null");
}

void InputFieldVisibilityToggle::OnCreate()
{
    if (!_toggle)
        _toggle = Object()->GetComponent<Toggle>();
    // The state that the toggle has now is not applied here.
    if (_toggle)
        _toggle->OnValueChanged().Connect(this, [this](bool visible) { SetVisible(visible); });
}

}
