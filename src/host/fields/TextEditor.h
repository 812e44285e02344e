#pragma once

#include "host/core/Owner.h"

#include <QFont>
#include <QQuickItem>

namespace Quorvane {

/// One face for Qt Quick's editors of one line and of several. It shows plain text in a box, and scrolls so that
/// the caret stays in sight.
class TextEditor {
public:
    struct Look {
        QRectF box;
        QFont font;
        QColor color;
        QColor caretColor;
        /// For the top or left edge 0, for the middle 0.5, for the opposite edge 1.
        QPointF alignment;
        bool hidesText = false;
        Qt::InputMethodHints hints;

        bool operator==(const Look&) const = default;
    };

    /// None comes for SetText.
    struct Callbacks {
        Action edited;
        /// An input method has changed what it is composing.
        Action composed;
        Action returnPressed;
        /// By the tab key: true for the next field, false with shift for the one before.
        std::function<void(bool)> tabPressed;
    };

    static std::unique_ptr<TextEditor> Create(bool multiLine, Callbacks callbacks);
    virtual ~TextEditor() = default;

    /// A null parent hides it.
    virtual void SetParent(QQuickItem* parent) = 0;
    virtual void SetLook(const Look& look) = 0;
    /// Of all its lines; at least that of one.
    virtual qreal ContentHeight() const = 0;

    virtual QString Text() const = 0;
    virtual void SetText(const QString& text, int caret) = 0;
    virtual bool IsComposing() const = 0;
    /// Of what an input method is composing, which is not in Text() yet.
    virtual qsizetype ComposingLength() const = 0;
    /// Takes what an input method is composing into the text at once, as if it had finished.
    virtual void CommitComposing() = 0;
    virtual int Caret() const = 0;
    virtual void PlaceCaret(QPointF scenePoint) = 0;
    virtual void SelectAll() = 0;

    /// Giving up the keyboard first takes in what an input method is composing.
    virtual void SetFocus(bool focused) = 0;
};

}
