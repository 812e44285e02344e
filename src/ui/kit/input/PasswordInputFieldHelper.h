#pragma once

#include "host/fields/InputField.h"
#include "ui/kit/base/LayoutWrapperBase.h"

namespace Quorvane::Veltaro::PasswordInputFieldHelper {

/// Shows on the field's content whether its text is valid, and returns that. An empty or missing field is not
/// valid and shows no feedback; without a validation no text is valid.
bool ValidateAndUpdate(const InputField* inputField, const ContentDataPtr& content, LayoutWrapperBase& layout,
    const LocalizedString& successFeedback, const LocalizedString& failFeedback,
    const std::function<bool()>& validation);

}
