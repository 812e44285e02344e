/*
 * Wraps Qt Quick's single-line and multi-line editors in one template, and Create picks which of
 * them to build. The editor sits inside a clipping viewport and carries its own caret rectangle as
 * a child. Qt's change signals and the intercepted keys leave through Raise, which stays silent
 * while SetText runs. FollowCaret places the editor within the viewport whenever the caret, the
 * content or the look changes, so scrolling means moving the editor and not its text.
 */
#include "host/fields/TextEditor.h"

#include "host/core/HostLog.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QScopedValueRollback>
#include <QStyleHints>

#include <private/qquickrectangle_p.h>
#include <private/qquicktextedit_p.h>
#include <private/qquicktextinput_p.h>

namespace Quorvane {
namespace {

/// In font sizes. Qt's own caret is one pixel wide, which is hard to see.
constexpr qreal CaretWidth = 0.07;

/// `Item` is QQuickTextInput or QQuickTextEdit, whose members have the same names but no common base.
template <class Item>
class QuickEditor final : public Item, public TextEditor {
    static constexpr bool MultiLine = std::is_same_v<Item, QQuickTextEdit>;

public:
    explicit QuickEditor(Callbacks callbacks)
        : _callbacks(std::move(callbacks))
    {
        // A blinking caret would repaint a screen on which nothing moves.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        _viewport.setClip(true);
        this->setParentItem(&_viewport);
        // As a child of the editor the caret scrolls along with the text, and cursorRectangle can
        // be used as its position unchanged.
        _caret.setParentItem(this);
        _caret.setVisible(false);
        this->setSelectedTextColor(Qt::white);
        // Qt then keeps the selection when the focus goes, which is why SetFocus clears it by
        // hand.
        this->setPersistentSelection(true);
        if constexpr (MultiLine) {
            this->setTextFormat(QQuickTextEdit::PlainText);
            this->setWrapMode(QQuickTextEdit::Wrap);
        } else {
            // Qt's default limit would cut the text at 32767 characters.
            this->setMaxLength(std::numeric_limits<int>::max());
            this->setPasswordCharacter(QStringLiteral("•"));
        }

        // The caret serves as the context of these connections. It is destroyed before _callbacks
        // and before the Item base, so a signal during the rest of the destruction no longer
        // reaches the lambdas.
        QObject::connect(this, &Item::textChanged, &_caret, [this] { Raise(_callbacks.edited); });
        QObject::connect(this, &Item::preeditTextChanged, &_caret, [this] { Raise(_callbacks.composed); });
        QObject::connect(this, &Item::cursorRectangleChanged, &_caret, [this] { FollowCaret(); });
        QObject::connect(this, &Item::contentSizeChanged, &_caret, [this] { FollowCaret(); });
    }

    void SetParent(QQuickItem* parent) override { _viewport.setParentItem(parent); }

    void SetLook(const Look& look) override
    {
        // Stores the new look and compares the old one in a single step, so repeating the same
        // look costs no more than the comparison.
        if (std::exchange(_look, look) == look)
            return;
        // The font must be sized in pixels, as pixelSize is -1 otherwise. A font of 20 pixels
        // gives 1.4, rounded up to a caret of 2 pixels.
        const qreal caretWidth = std::ceil(CaretWidth * look.font.pixelSize());
        _viewport.setPosition(look.box.topLeft());
        // The extra width keeps a caret at the end of a full line from being clipped. The editor
        // itself keeps the width of the box, so lines wrap there.
        _viewport.setSize(look.box.size() + QSizeF(caretWidth, 0));
        _caret.setWidth(caretWidth);
        _caret.setColor(look.caretColor);
        this->setWidth(look.box.width());
        this->setFont(look.font);
        this->setColor(look.color);
        this->setSelectionColor(look.caretColor);
        this->setInputMethodHints(look.hints);
        // Left alone, a text starts at the side that its direction asks for.
        if (look.alignment.x() == 0)
            this->resetHAlign();
        else
            this->setHAlign(look.alignment.x() < 1 ? Item::AlignHCenter : Item::AlignRight);
        // Only QQuickTextInput has an echo mode, so hidesText has no effect on an editor of
        // several lines.
        if constexpr (!MultiLine)
            this->setEchoMode(look.hidesText ? QQuickTextInput::Password : QQuickTextInput::Normal);
        // A new box height or vertical alignment moves the text even when Qt reports no change of
        // caret or content.
        FollowCaret();
    }

    qreal ContentHeight() const override { return std::max(this->contentHeight(), QFontMetricsF(_look.font).height()); }

    QString Text() const override { return this->text(); }

    void SetText(const QString& text, int caret) override
    {
        // Must stand before setText, because textChanged is raised during that call. FollowCaret
        // does not go through Raise and still runs.
        const QScopedValueRollback quiet(_settingText, true);
        this->setText(text);
        this->setCursorPosition(caret);
    }

    bool IsComposing() const override { return !this->preeditText().isEmpty(); }
    qsizetype ComposingLength() const override { return this->preeditText().size(); }

    void CommitComposing() override
    {
        // The composed string is copied into the event before the reset, which may discard it. The
        // event is delivered synchronously, so Text() includes the string on return.
        QInputMethodEvent commit;
        commit.setCommitString(this->preeditText());
        // The input method starts afresh, rather than go on with a word that is in the text by now.
        QGuiApplication::inputMethod()->reset();
        QCoreApplication::sendEvent(this, &commit);
    }
    int Caret() const override { return this->cursorPosition(); }

    void PlaceCaret(QPointF scenePoint) override
    {
        // A pending composition goes in first, since taking it in later could shift the characters
        // under the point.
        QGuiApplication::inputMethod()->commit();
        // Qt takes the point (0, 0) for no point at all.
        const QPointF point = this->mapFromScene(scenePoint) + QPointF(0.001, 0);
        this->deselect();
        this->setCursorPosition(this->inputMethodQuery(Qt::ImCursorPosition, point).toInt());
    }

    void SelectAll() override { this->selectAll(); }

    void SetFocus(bool focused) override
    {
        _caret.setVisible(focused);
        if (focused) {
            this->forceActiveFocus();
            QGuiApplication::inputMethod()->show();
        } else {
            this->setFocus(false);
            this->deselect();
        }
    }

private:
    void keyPressEvent(QKeyEvent* event) override
    {
        // In an editor of several lines the return key falls through to Item and breaks the line.
        // The tab key is kept from Item in both kinds, so no tab is inserted. Shift with tab may
        // arrive as Key_Backtab or as Key_Tab with the modifier; both give false.
        if (!MultiLine && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
            Raise(_callbacks.returnPressed);
        else if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
            Raise([this, forward = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier)] {
                _callbacks.tabPressed(forward);
            });
        else
            Item::keyPressEvent(event);
    }

    void Raise(const Action& callback)
    {
        if (!_settingText)
            Guarded(callback);
    }

    // Moves the editor as little as needed. With a viewport of 100, a content of 160 and a caret
    // from 120 to 140, spare is -60 and peek is 10; starting from y = 0, the result is -50, which
    // shows the caret at 70 to 90.
    void FollowCaret()
    {
        const QRectF caret = this->cursorRectangle();
        _caret.setPosition(caret.topLeft());
        _caret.setHeight(caret.height());

        const qreal spare = _viewport.height() - ContentHeight();
        // Text that fits is aligned instead of scrolled: 40 high in a viewport of 100 with
        // alignment 0.5, it gets y = 30. This return also ensures that spare is negative at the
        // clamp below, whose lower bound must not exceed its upper one.
        if (!MultiLine || spare >= 0)
            return this->setY(std::round(spare * _look.alignment.y()));
        // Half of the next line stays in sight, so that a tap on it scrolls on.
        const qreal peek = caret.height() / 2;
        const qreal y = std::min(std::max(this->y(), peek - caret.top()), _viewport.height() - peek - caret.bottom());
        // The clamp wins over the peek at both ends, so no gap opens above the first line or below
        // the last.
        this->setY(std::round(std::clamp(y, spare, 0.0)));
    }

    Callbacks _callbacks;
    Look _look;
    QQuickItem _viewport;
    QQuickRectangle _caret;
    bool _settingText = false;
};

}

std::unique_ptr<TextEditor> TextEditor::Create(bool multiLine, Callbacks callbacks)
{
    if (multiLine)
        return std::make_unique<QuickEditor<QQuickTextEdit>>(std::move(callbacks));
    return std::make_unique<QuickEditor<QQuickTextInput>>(std::move(callbacks));
}

}
