/*
 * Offers one input field for text and passes on what is typed as the answer while it validates.
 * The constructor picks the field's template and SetUp configures the field itself, including the
 * handler that runs at each change. The last text is kept in _typed even when it is invalid,
 * because Missing needs it to tell an empty field from a malformed one.
 */
#include "screens/exercise/questions/forms/TextForm.h"

#include "app/localization/Loca.h"
#include "host/fields/InputField.h"
#include "screens/exercise/questions/QuestionAnswerValidation.h"
#include "ui/framework/templates/Content.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/base/LayoutConstants.h"
#include "ui/kit/input/FieldLimit.h"

namespace Quorvane::Veltaro {

namespace {

namespace Contents = Globals::Contents;
using Api::Enums::TextFormat;

ContentType ContentTypeOf(TextFormat format)
{
    switch (format) {
    case TextFormat::Name:
        return ContentType::Name;
    case TextFormat::Email:
        return ContentType::EmailAddress;
    case TextFormat::PhoneNumber:
        return ContentType::PhoneNumber;
    default:
        return ContentType::Standard;
    }
}

}

TextForm::TextForm(
    QuestionLayout& screen, Api::TextQuestion question, const Api::TextQuestionSettings& settings, Submit submit)
    : ConfirmedForm(screen, std::move(submit))
    , _question(std::move(question))
    , _format(settings.Format().value_or(TextFormat::Text))
{
    // Being multiline outranks being a name: a question that is both gets the scrollable field.
    const QString content = _question.IsMultiline() ? Contents::InputFieldMultiLineScrollable.Id
        : _question.IsNameInput()                   ? Contents::NameInputField.Id
                                                    : Contents::InputField.Id;
    const ContentDataPtr field =
        AddField(content, settings.PlaceholderText().value_or(""), std::bind_front(&TextForm::SetUp, this));
    // _typed is set along with the field, so that Missing knows of the prefix before any change is
    // reported.
    if (_format == TextFormat::PhoneNumber)
        field->SetValueOverride(Contents::InputField.Value.Text, _typed = "+");
    AddConfirmButton();
}

void TextForm::SetUp(InputField& field)
{
    field.SetContentType(ContentTypeOf(_format));
    // Selecting everything on focus would let the first digit typed replace the leading "+".
    if (_format == TextFormat::PhoneNumber)
        field.SetSelectAllOnFocus(false);
    if (_question.IsNameInput())
        FieldLimit::Apply(field, LayoutConstants::Text::NickNameInputFieldCharacterLimit);
    field.ValueChanged().Connect(this, [this](const QString& text) {
        _typed = text;
        const bool isValid = QuestionAnswerValidation::ValidateTextQuestionAnswer(_question, text);
        SetAnswer(isValid ? std::optional(text) : std::nullopt);
    });
}

LocalizedString TextForm::Missing() const
{
    // Blanks alone, or the untouched "+" prefix, count as nothing typed. So "+" asks for a text,
    // while "+12", if it does not validate as a phone number, is called invalid.
    if (_typed.trimmed().isEmpty() || _typed == "+")
        return Loca::Get("answer_missing_text");
    if (_format == TextFormat::Email)
        return Loca::Get("answer_invalid_email");
    if (_format == TextFormat::PhoneNumber)
        return Loca::Get("answer_invalid_phone");
    return Loca::Get("answer_missing_text");
}

}
