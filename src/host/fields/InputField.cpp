/*
 * Keeps a field's text in step with a TextEditor, which does the showing and typing. OnEdited
 * works out what was typed, filters it through Insert and Accept, corrects the editor if the
 * result differs, and hands it to Store. Store changes the text, then updates placeholders and
 * look, and then raises the change. The editor exists from the first OnEnable on, so code that may
 * run earlier tests for it. OnSelect begins the focus and OnDeselect ends it.
 */
#include "host/fields/InputField.h"

#include "host/input/EventSystem.h"
#include "host/layout/LayoutRebuilder.h"
#include "host/text/Fonts.h"

#include <algorithm>

namespace Quorvane {

void InputField::SetText(const QString& text)
{
    // The editor goes first, so that listeners find it up to date. Text set here passes neither
    // the validators nor the character limit.
    if (_editor && text != _text)
        _editor->SetText(text, static_cast<int>(text.size()));
    Store(text);
}

void InputField::SetContentType(ContentType type)
{
    _contentType = type;
    // Stays set once the field has been a password, so showing it as plain text by another type
    // does not let the keyboard learn it.
    _holdsSecret |= type == ContentType::Password;
    UpdateLook();
}

void InputField::AddValidator(Owner owner, Validator validator)
{
    _validators.emplace_back(std::move(owner), std::move(validator));
}

void InputField::RemoveValidators(const Owner& owner)
{
    std::erase_if(_validators, [&owner](const auto& entry) { return entry.first == owner; });
}

QString InputField::AccessibleName() const
{
    const QString name = Selectable::AccessibleName();
    const auto* placeholder = qobject_cast<const TextGraphic*>(Placeholder());
    return name.isEmpty() && placeholder ? placeholder->ShownText() : name;
}

void InputField::OnPointerClick(PointerEventData& pointer)
{
    if (!IsInteractable() || !_editor)
        return;
    // Placed before the field is selected, so that selecting all on focus can still override the
    // caret.
    _editor->PlaceCaret(RectTransform::WorldToScene(pointer.position));
    // A phone's keyboard can be put away while the field keeps the focus.
    _focused ? _editor->SetFocus(true) : Select();
}

void InputField::OnSelect()
{
    Selectable::OnSelect();
    if (!IsInteractable() || !_editor)
        return;
    _focused = true;
    _editor->SetFocus(true);
    if (_selectsAllOnFocus && !_multiLine)
        _editor->SelectAll();
    _selected(_text);
}

InputField* InputField::BeingTyped()
{
    SceneObject* selected = EventSystem::Selected();
    InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
    return field && field->IsFocused() ? field : nullptr;
}

void InputField::Resume()
{
    // Switched off while Select runs, so that OnSelect does not select the whole text, and then
    // put back.
    const bool selectsAll = std::exchange(_selectsAllOnFocus, false);
    Select();
    _selectsAllOnFocus = selectsAll;
}

void InputField::OnDeselect()
{
    Selectable::OnDeselect();
    // OnDisable calls this as well, perhaps after a deselection; the exchange lets the end of
    // editing be raised only once.
    if (!std::exchange(_focused, false))
        return;
    _editor->SetFocus(false);
    _editEnded(_text);
}

float InputField::PreferredSize(int axis) const
{
    if (axis == 0 || !_textComponent)
        return -1;
    const Vector4 margin = _textComponent->TextMargin();
    // What the field has in height beyond its text box. An inset of 20, margins of 4 and 4 and a
    // content of 30.2 give 28 + 31 = 59.
    const float inset = Object()->Size().y - _textComponent->Object()->Size().y;
    return std::round(inset + margin.y + margin.w) + static_cast<float>(std::ceil(_contentHeight));
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    if (!_editor) {
        _editor = TextEditor::Create(_multiLine,
            {[this] { OnEdited(); }, [this] { OnComposed(); }, [this] { Submit(); },
                [this](bool forward) { _tabPressed(forward); }});
        _editor->SetText(_text, 0);
    }
    // Catches up with changes made while the field was disabled, which OnContentChanged passes
    // over.
    OnContentChanged();
    LayoutRebuilder::MarkForRebuild(Object());
}

void InputField::OnDisable()
{
    Release();
    OnDeselect();
    _editor->SetParent(nullptr);
    Selectable::OnDisable();
}

void InputField::DisplayPlaceholders(bool shown)
{
    if (_placeholder)
        _placeholder->SetEnabled(shown);
    for (Graphic* graphic : _additionalPlaceholders)
        graphic->SetEnabled(shown);
}

void InputField::UpdateLook()
{
    if (!_editor || !_textComponent || !IsActiveAndEnabled())
        return;
    const TextGraphic& style = *_textComponent;
    // Words that a keyboard is still predicting would be missing from the text, and it must not learn a password.
    Qt::InputMethodHints hints = InputMethodHintsOf(_contentType) | Qt::ImhNoPredictiveText;
    if (_holdsSecret)
        hints |= InputMethodHintsOf(ContentType::Password);

    _editor->SetParent(style.Object());
    _editor->SetLook({.box = style.Box(),
        .font = Fonts::Get(qRound(style.ShownFontSize()), style.FontWeight(), style.IsItalic()),
        .color = style.GetColor() * style.Tint(),
        .caretColor = _caretColor,
        .alignment = {AlignmentOnAxis(style.Alignment(), 0), AlignmentOnAxis(style.Alignment(), 1)},
        .hidesText = _contentType == ContentType::Password,
        .hints = hints});
    // PreferredSize depends on this height, so a change in it needs a new layout.
    if (const qreal height = _editor->ContentHeight(); std::exchange(_contentHeight, height) != height)
        LayoutRebuilder::MarkForRebuild(Object());
}

void InputField::OnEdited()
{
    // Keys, pasting and input methods all replace one stretch of the text, which ends at the caret.
    const QString edited = _editor->Text();
    const QStringView oldText = _text;
    const QStringView afterCaret = QStringView(edited).mid(_editor->Caret());
    // The common end is sought no further back than the caret. With "b" typed after the "a" of
    // "abc", the text is "abbc" and the caret 2: the tail is "bc", the head "a" and the typed
    // stretch "b".
    const auto tail = std::mismatch(afterCaret.rbegin(), afterCaret.rend(), oldText.rbegin(), oldText.rend()).first
        - afterCaret.rbegin();
    const QStringView front = QStringView(edited).chopped(tail);
    const int head = static_cast<int>(std::ranges::mismatch(front, oldText.chopped(tail)).in1 - front.begin());
    const QStringView typed = front.sliced(head);

    // The old text without the replaced stretch, so that what was selected does not count towards
    // the limit.
    QString text = _text.left(head) + _text.right(tail);
    int caret = head + Insert(text, head, typed);
    // A refused character must not cost the selected text.
    if (caret == head && !typed.isEmpty()) {
        text = _text;
        // The end of the stretch that was to be replaced: with "bc" selected in "abcd" and the
        // typed character refused, the tail is "d" and the caret goes to 3.
        caret = static_cast<int>(_text.size() - tail);
    }
    if (text != edited)
        _editor->SetText(text, caret);
    Store(text);
}

void InputField::OnComposed()
{
    // A keyboard that composes a word at a time would show more than the field keeps. Taken in, the word meets the
    // limit at once, so that what is shown is what is stored.
    if (_editor && _characterLimit > 0 && _text.size() + _editor->ComposingLength() > _characterLimit)
        return _editor->CommitComposing();
    // The stored text is the same, but the placeholder must make way for a word being composed.
    OnContentChanged();
}

void InputField::OnContentChanged()
{
    if (!IsActiveAndEnabled() || !_editor)
        return;
    DisplayPlaceholders(_text.isEmpty() && !_editor->IsComposing());
    UpdateLook();
}

QChar InputField::Accept(const QString& text, int position, QChar typed) const
{
    if (typed.category() == QChar::Other_Control && !(typed == '\n' && _multiLine))
        return {};
    typed = AcceptCharacter(_contentType, text, position, typed);
    // Each validator gets what the one before it returned. A null from one refuses the character,
    // and those whose owner has gone are skipped.
    for (const auto& [owner, validator] : _validators) {
        if (owner.IsAlive() && !typed.isNull())
            typed = validator(text, position, typed);
    }
    return typed;
}

int InputField::Insert(QString& text, int position, QStringView typed) const
{
    int count = 0;
    for (const QChar character : typed) {
        // A high surrogate needs room for its partner too, so an emoji at 9 of 10 is left out
        // whole. A limit of 0 means none.
        if (_characterLimit > 0 && text.size() + (character.isHighSurrogate() ? 2 : 1) > _characterLimit)
            break;
        // A refused character is passed over and the rest go on: "1a2" pasted into an empty number
        // field gives "12".
        if (const QChar accepted = Accept(text, position + count, character); !accepted.isNull())
            text.insert(position + count++, accepted);
    }
    return count;
}

void InputField::Store(const QString& text)
{
    // Equal text raises nothing, so a listener may set the text it was just given.
    if (text == _text)
        return;
    _text = text;
    OnContentChanged();
    _valueChanged(_text);
}

void InputField::Submit()
{
    _editor->SetFocus(false);
    // Raised before Release, so listeners run before this method gives up the selection.
    _submitted(_text);
    Release();
}

void InputField::Release()
{
    // A listener may have selected another object meanwhile, which then keeps the selection.
    if (EventSystem::Selected() == Object())
        EventSystem::SetSelected(nullptr);
}

}
