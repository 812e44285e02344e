#pragma once

#include "host/controls/Toggle.h"
#include "host/fields/InputField.h"

namespace Quorvane::Veltaro {

/// Shows a password in plain while a toggle is on; by default the toggle on its object.
class InputFieldVisibilityToggle : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quorvane::InputField* inputField READ Field WRITE SetField)
    Q_PROPERTY(Quorvane::Toggle* toggle READ GetToggle WRITE SetToggle)

public:
    InputField* Field() const { return _inputField; }
    void SetField(InputField* field) { _inputField = field; }
    Toggle* GetToggle() const { return _toggle; }
    void SetToggle(Toggle* toggle) { _toggle = toggle; }

    Q_INVOKABLE void SetVisible(bool visible);

protected:
    void OnCreate() override;

private:
    Ref<InputField> _inputField;
    Ref<Toggle> _toggle;
};

}
