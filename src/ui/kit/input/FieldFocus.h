#pragma once

#include "host/fields/InputField.h"

namespace Quorvane::Veltaro {

/// Marks the one main button of a page or a popup, which the return key in one of its fields presses.
class MainAction : public Component {
    Q_OBJECT
    QML_ELEMENT
};

/// Gives the keyboard to a field whenever its screen comes to the front: as the screen comes in, so that the keys
/// typed during its fade are not lost, and when what covered it has gone. The field that the participant typed in last
/// gets it back, with its caret; on a new screen, the first field. The tab key moves it on to the next field of the
/// screen, and with shift to the one before. The return key in a field of one line presses its screen's main action,
/// when the screen has one, as a tap would: a grey one says what is missing.
///
/// It lies on the canvas whose children are the layers, back to front.
class FieldFocus : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The screen that takes the participant's keys now: during a transition, the one that comes in, and null while
    /// one only goes.
    static SceneObject* FrontScreen(const SceneObject& layers);

protected:
    void OnUpdate() override;

private:
    struct Typed {
        Ref<SceneObject> screen;
        Ref<InputField> field;
    };

    /// Whether it is done: also when the screen has no field.
    bool Focus(SceneObject& screen);
    void Remember(SceneObject& screen);
    void Submitted(const InputField& field);
    void Tabbed(const InputField& field, bool forward);

    Ref<SceneObject> _front;
    std::vector<Typed> _typed;
    std::vector<Ref<InputField>> _heard;
    bool _focusing = false;
};

}
