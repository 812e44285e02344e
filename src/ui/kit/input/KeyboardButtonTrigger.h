#pragma once

#include "host/controls/Selectable.h"
#include "host/input/Keyboard.h"

#include <QQmlListProperty>

namespace Quorvane::Veltaro {

/// One shortcut of a KeyboardButtonTrigger; by default a key going down. The back key is not one: BackKey gives each
/// of its presses to one target.
class KeyboardPress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KeyAction action MEMBER _action)
    Q_PROPERTY(Qt::Key key MEMBER _key)

public:
    /// Both fires in every frame while the key is held.
    enum class KeyAction { Down, Up, Both };
    Q_ENUM(KeyAction)

    bool Fires() const;

private:
    KeyAction _action = KeyAction::Down;
    Qt::Key _key = Qt::Key_unknown;
};

/// Lets keys click a button, by default the one on its object.
///
///     KeyboardButtonTrigger { KeyboardPress { key: Qt.Key_Return } KeyboardPress { key: Qt.Key_Enter } }
class KeyboardButtonTrigger : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Quorvane::Veltaro::KeyboardPress> keyboardActions READ KeyboardActions)
    Q_PROPERTY(Quorvane::Selectable* button READ Button WRITE SetButton)
    Q_CLASSINFO("DefaultProperty", "keyboardActions")

public:
    Selectable* Button() const { return _button || !Object() ? _button.Get() : Object()->GetComponent<Selectable>(); }
    void SetButton(Selectable* button) { _button = button; }

protected:
    void OnUpdate() override;

private:
    QQmlListProperty<KeyboardPress> KeyboardActions() { return {this, &_keyboardActions}; }

    QList<KeyboardPress*> _keyboardActions;
    Ref<Selectable> _button;
};

}
