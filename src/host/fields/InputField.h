#pragma once

#include "host/controls/Selectable.h"
#include "host/core/Signal.h"
#include "host/fields/ContentType.h"
#include "host/fields/TextEditor.h"
#include "host/text/TextGraphic.h"

#include <QQmlListProperty>

namespace Quorvane {

/// A control for typing text, in which nothing is ever a tag. A tap starts the editing; a drag is left to the page.
///
/// Its text component stays empty: it gives the place (less its margin), the font, the colour and the alignment.
/// The field asks a layout for the height of its lines, and scrolls inside where it gets less.
class InputField : public Selectable, public IPointerClickHandler, public ILayoutElement {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText)
    Q_PROPERTY(Quorvane::TextGraphic* textComponent READ TextComponent WRITE SetTextComponent)
    Q_PROPERTY(Quorvane::Graphic* placeholder READ Placeholder WRITE SetPlaceholder)
    Q_PROPERTY(QQmlListProperty<Quorvane::Graphic> additionalPlaceholders READ AdditionalPlaceholdersProperty)
    Q_PROPERTY(Quorvane::ContentTypes::ContentType contentType READ GetContentType WRITE SetContentType)
    Q_PROPERTY(bool multiLine READ IsMultiLine WRITE SetMultiLine)
    Q_PROPERTY(int characterLimit READ CharacterLimit WRITE SetCharacterLimit)
    Q_PROPERTY(bool selectAllOnFocus READ SelectsAllOnFocus WRITE SetSelectAllOnFocus)
    Q_PROPERTY(QColor caretColor MEMBER _caretColor)

public:
    /// Gets the text, the position in it and the typed character. Returns what goes in; the null character for nothing.
    using Validator = std::function<QChar(const QString& text, int position, QChar typed)>;

    const QString& Text() const { return _text; }
    /// Raises ValueChanged for a different text. The content type, the validators and the limit hold only for typing.
    void SetText(const QString& text);

    TextGraphic* TextComponent() const { return _textComponent; }
    void SetTextComponent(TextGraphic* component) { _textComponent = component; }
    /// Enabled while the field is empty.
    Graphic* Placeholder() const { return _placeholder; }
    void SetPlaceholder(Graphic* placeholder) { _placeholder = placeholder; }
    /// They come and go with the placeholder. The field's template owns them.
    QList<Graphic*>& AdditionalPlaceholders() { return _additionalPlaceholders; }

    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type);
    /// Heeded until the field is first enabled.
    bool IsMultiLine() const { return _multiLine; }
    void SetMultiLine(bool multiLine) { _multiLine = multiLine; }
    /// 0 is none.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    /// Never heeded by a field of several lines, where one key would wipe out a long answer.
    bool SelectsAllOnFocus() const { return _selectsAllOnFocus; }
    void SetSelectAllOnFocus(bool selects) { _selectsAllOnFocus = selects; }

    /// Validators see what the content type has let through, in the order in which they were added.
    void AddValidator(Owner owner, Validator validator);
    void RemoveValidators(const Owner& owner);

    bool IsFocused() const { return _focused; }
    /// The field that has the keyboard, if any.
    static InputField* BeingTyped();
    /// Gives the field the keyboard back as it was left: the caret where it stood, and nothing selected, so that the
    /// next key goes on with the text instead of replacing it.
    void Resume();
    /// By default the placeholder, also while that is hidden.
    QString AccessibleName() const override;

    /// Each carries the text.
    Signal<QString>& ValueChanged() { return _valueChanged; }
    Signal<QString>& Selected() { return _selected; }
    /// By the return key in a field of one line, which then ends the editing.
    Signal<QString>& Submitted() { return _submitted; }
    /// However the field lost the keyboard.
    Signal<QString>& EditEnded() { return _editEnded; }
    /// By the tab key, which asks for the next field: true for it, false with shift for the one before. Nothing is
    /// typed.
    Signal<bool>& TabPressed() { return _tabPressed; }

    void OnPointerClick(PointerEventData& pointer) override;
    void OnSelect() override;
    void OnDeselect() override;

    void CalculateLayoutInput(int /*axis*/) override { UpdateLook(); }
    float PreferredSize(int axis) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override { UpdateLook(); }
    void OnRectChanged() override { UpdateLook(); }

private:
    QQmlListProperty<Graphic> AdditionalPlaceholdersProperty() { return {this, &_additionalPlaceholders}; }
    void DisplayPlaceholders(bool shown);
    void UpdateLook();
    void OnEdited();
    void OnComposed();
    void OnContentChanged();
    QChar Accept(const QString& text, int position, QChar typed) const;
    /// Returns how many characters went in.
    int Insert(QString& text, int position, QStringView typed) const;
    void Store(const QString& text);
    void Submit();
    void Release();

    Signal<QString> _valueChanged;
    Signal<QString> _selected;
    Signal<QString> _submitted;
    Signal<QString> _editEnded;
    Signal<bool> _tabPressed;
    QString _text;
    Ref<TextGraphic> _textComponent;
    Ref<Graphic> _placeholder;
    QList<Graphic*> _additionalPlaceholders;
    std::unique_ptr<TextEditor> _editor;
    std::vector<std::pair<Owner, Validator>> _validators;
    QColor _caretColor{Qt::darkGray};
    ContentType _contentType = ContentType::Standard;
    int _characterLimit = 0;
    qreal _contentHeight = 0;
    bool _multiLine = false;
    bool _selectsAllOnFocus = true;
    bool _holdsSecret = false;
    bool _focused = false;
};

}
