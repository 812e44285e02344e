/*
 * Adds a validator to the field when enabled and removes it when disabled; a blocked character
 * becomes a null QChar, others pass unchanged.
 */
#include "ui/kit/input/InputFieldCharBlocker.h"

namespace Quorvane::Veltaro {

void InputFieldCharBlocker::OnEnable()
{
    if (auto* field = Object()->GetComponent<InputField>()) {
        field->AddValidator(this,
            [this](const QString&, int, QChar typed) { return _blockedCharacters.contains(typed) ? QChar() : typed; });
    }
}

void InputFieldCharBlocker::OnDisable()
{
    if (auto* field = Object()->GetComponent<InputField>())
        field->RemoveValidators(this);
}

}
