/*
 * Sends touches and keys to the window and runs frames so that the scene can respond. Touches and
 * the back key first wait until the scene has reached the screen, while Type and PressKey act at
 * once.
 */
#include "support/ui/UiTest.h"

#include "host/app/Presentation.h"
#include "host/frames/FrameLoop.h"
#include "host/input/Keyboard.h"

namespace Quorvane {

Vector2 UiTest::CenterOf(const SceneObject* object)
{
    // Without this, an object that was just added or moved would still report its old place.
    FrameLoop::LayoutRequested()();
    if (object && object->IsActiveInHierarchy())
        return InputSender::CenterOf(*object);
    ADD_FAILURE() << "The object is not shown: " << (object ? object->Name().toStdString() : "null");
    // A point outside the screen, as the callers go on to use it after the failure.
    return {-1, -1};
}

void UiTest::Tap(const SceneObject* object)
{
    Tap(CenterOf(object));
}

void UiTest::AwaitShown()
{
    EXPECT_TRUE(Await([] { return !Presentation::IsAwaited(); })) << "The screen is not shown.";
}

void UiTest::Tap(Vector2 point)
{
    AwaitShown();
    input.Tap(point);
    Frames();
}

void UiTest::Drag(Vector2 from, Vector2 to)
{
    AwaitShown();
    constexpr int restingFrames = 8;
    const Action frame = [this] { Frames(); };
    input.Drag(from, to, frame, restingFrames);
    Frames();
}

void UiTest::Drag(const SceneObject* object, Vector2 distance)
{
    const Vector2 from = CenterOf(object);
    // From a centre at (100, 200), a distance of (0, -50) ends at (100, 150).
    Drag(from, from + distance);
}

void UiTest::Fling(Vector2 from, Vector2 to)
{
    AwaitShown();
    // Unlike Drag, this asks for no resting frames, so the finger lifts while still moving.
    input.Drag(from, to, [this] { Frames(); });
    Frames();
}

void UiTest::Type(const QString& text)
{
    input.Type(text);
    Frames();
}

void UiTest::PressKey(Qt::Key key)
{
    input.Key(key);
    Frames();
}

void UiTest::PressBack()
{
    // As a tap: a person presses for what the display shows.
    AwaitShown();
    PressKey(Keyboard::BackKey);
}

}
