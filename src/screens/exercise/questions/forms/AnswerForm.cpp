/*
 * Appends a form's inputs to the main container of the question screen and ties them to it. Typed
 * text goes back into the content's values, from which a field made later is filled again, and the
 * start and end of editing make the screen add or drop room for the keyboard.
 */
#include "screens/exercise/questions/forms/AnswerForm.h"

#include "foundation/logging/LogExtensions.h"
#include "host/fields/InputField.h"
#include "screens/exercise/questions/QuestionLayout.h"
#include "ui/framework/templates/Content.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/base/LayoutConstants.h"
#include "ui/kit/input/MultiLineInputFieldScrollableController.h"

namespace Quorvane::Veltaro {

ContentDataPtr AnswerForm::Add(const QString& contentId) const
{
    return _screen.MainContainer()->AddContent(contentId);
}

ContentDataPtr AnswerForm::AddSpace() const
{
    return _screen.MainContainer()->AddSpace(LayoutConstants::Spaces::MultipleChoiceQuestionSpace);
}

ContentDataPtr AnswerForm::AddMainButton(const char* term, Action onClick) const
{
    ContentDataPtr button = _screen.AddButton(_screen.MainContainer(), term, Bind(this, std::move(onClick)));
    // Grey until the form enables it. ConfirmedForm does so according to whether it holds an
    // answer.
    button->SetInteractible(false);
    return button;
}

ContentDataPtr AnswerForm::AddLastButton(const char* term, Action onClick) const
{
    // Added before the button, since contents stand in the order in which they are added.
    ContentDataPtr space = AddSpace();
    ContentDataPtr button = AddMainButton(term, std::move(onClick));
    _screen.SetMainButton(std::move(space), button);
    return button;
}

ContentDataPtr AnswerForm::AddField(
    const QString& contentId, const QString& placeholder, std::function<void(InputField&)> setUp) const
{
    constexpr auto& values = Globals::Contents::InputField.Value;
    ContentDataPtr content = Add(contentId);
    content->SetValueOverride(values.Placeholder, TextPlaceholders::Solve(placeholder));
    content->OnLinkedObjectCreated(this, [this, data = content.get(), setUp = std::move(setUp)] {
        auto* field = data->FindComponent<InputField>();
        // Without a field neither the bindings nor `setUp` run, and the content stays as it is.
        if (!field)
            return LogError(&_screen, "No TMP input field attached to object.");
        // Without this the typed text would live only in the scene object and be lost with it.
        field->ValueChanged().Connect(data, [data](const QString& text) { data->SetValueOverride(values.Text, text); });
        ReserveKeyboardSpace(*data, *field);
        setUp(*field);
    });
    return content;
}

void AnswerForm::ReserveKeyboardSpace(const ContentData& content, InputField& field) const
{
    // Both take any arguments, so they fit signals that pass different ones.
    const auto add = [this](auto...) { _screen.AddKeyboardSpace(); };
    const auto remove = [this](auto...) { _screen.RemoveKeyboardSpaceSoon(); };
    // Where a multi-line controller is present, its own events tell when editing starts and ends,
    // and the field's are left unconnected.
    if (auto* controller = content.FindComponent<MultiLineInputFieldScrollableController>()) {
        controller->OnTextfieldSelectedEvent().Connect(this, add);
        controller->OnTextfieldDeselectedEvent().Connect(this, remove);
    } else {
        field.Selected().Connect(this, add);
        field.EditEnded().Connect(this, remove);
    }
    // A field that went away while it was edited has left its space behind.
    remove();
}

}
