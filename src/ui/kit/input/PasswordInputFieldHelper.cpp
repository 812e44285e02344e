/*
 * Runs the caller's check on a password field and writes the outcome into the field's content: one
 * colour shared by outline and feedback and, once something is typed, the matching feedback text.
 */
#include "ui/kit/input/PasswordInputFieldHelper.h"

#include "ui/framework/templates/ContentData.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/base/LayoutConstants.h"

namespace Quorvane::Veltaro::PasswordInputFieldHelper {

bool ValidateAndUpdate(const InputField* inputField, const ContentDataPtr& content, LayoutWrapperBase& layout,
    const LocalizedString& successFeedback, const LocalizedString& failFeedback,
    const std::function<bool()>& validation)
{
    const auto& names = Globals::Contents::PasswordInputField.Value;
    const bool isEmpty = !inputField || inputField->Text().isEmpty();
    // Also for an empty field: a validation may update a list of requirements.
    const bool isValid = validation && validation();

    // An empty field keeps this colour. Its feedback text is left as an earlier call set it, since
    // only the branch below replaces it.
    QString color = "#FFFFFF00";
    if (!isEmpty) {
        color = isValid ? LayoutConstants::Colors::SuccessGreenHex : LayoutConstants::Colors::ErrorRedHex;
        layout.Localize(content, names.FeedbackText, isValid ? successFeedback : failFeedback);
    }
    content->SetValueOverride(names.OutlineColor, color);
    content->SetValueOverride(names.FeedbackColor, color);
    return !isEmpty && isValid;
}

}
