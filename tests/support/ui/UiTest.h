#pragma once

#include "devtools/input/InputSender.h"
#include "support/WindowTest.h"

namespace Quorvane {

/// A WindowTest with a participant's finger and keyboard. Each action is followed by one frame.
class UiTest : public WindowTest {
protected:
    using InputSender = Veltaro::InputSender;

    explicit UiTest(QSize size = {720, 1280})
        : WindowTest(size)
    {
    }

    /// After the pending layout.
    static Vector2 CenterOf(const SceneObject* object);

    /// Until what the scene holds has reached the screen, which a person waits for before aiming at it. The taps and
    /// drags below wait for it first.
    void AwaitShown();
    /// Whatever lies in front at the object's centre gets the tap. An object that is not shown fails the test.
    void Tap(const SceneObject* object);
    void Tap(Vector2 point);
    /// A frame a step. The finger rests before it lifts, so nothing glides on; after a fling it does.
    void Drag(Vector2 from, Vector2 to);
    void Drag(const SceneObject* object, Vector2 distance);
    void Fling(Vector2 from, Vector2 to);
    void Type(const QString& text);
    void PressKey(Qt::Key key);
    void PressBack();

    InputSender input{Window()};
};

}
