/*
 * Checks how window events become pointer and key input, and when a frame is reported as shown.
 * WindowInputTest sends events to a surface that can be hit and listens through its trigger.
 * PresentationTest runs a real window under two render loops and compares counters copied at
 * synchronization and swap, while the windowless test relies on the end of the frame alone.
 */
#include "host/input/WindowInput.h"

#include "host/app/Presentation.h"
#include "host/graphics/Image.h"
#include "host/input/EventSystem.h"
#include "host/input/EventTrigger.h"
#include "host/input/Keyboard.h"
#include "support/ui/UiTest.h"

namespace Quorvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class WindowInputTest : public UiTest {
protected:
    WindowInputTest() { surface->AddComponent<Image>(); }

    Signal<PointerEventData&>& On(EventTriggerType type)
    {
        return surface->GetOrAddComponent<EventTrigger>()->On(type);
    }

    SceneObject* const surface = SceneObject::Create("Surface");
};

TEST(InputStampTest, IsTheMonotonicClockUnlessThatCannotBe)
{
    // Stamps are 32-bit milliseconds and wrap. This moment is 20.4 ms past a wrap, so stamp 13 is
    // 7.4 ms old, and 0xFFFFFFFB, 5 ms before the wrap, is 25.4 ms old. Stamp 21 would lie ahead
    // of now, and like 0 and 1,000,000 it gives now instead.
    const Clock::SystemInstant now((1ll << 32) * 1ms + 20ms + 400us);
    EXPECT_EQ(WindowInput::MomentOf(13, now), now - 7400us);
    EXPECT_EQ(WindowInput::MomentOf(0xFFFFFFFB, now), now - 25400us);
    for (const quint64 implausible : {0, 21, 1'000'000})
        EXPECT_EQ(WindowInput::MomentOf(implausible, now), now);
}

TEST_F(WindowInputTest, AnEventIsDeliveredAtOnceWithTheTimeOfItsStamp)
{
    Clock::Replace(nullptr);
    std::vector<Clock::Instant> times;
    On(EventTriggerType::PointerDown).Connect(this, [&](PointerEventData& pointer) {
        times = {pointer.time, EventSystem::InputTime()};
    });
    // Rounded down because a stamp holds whole milliseconds; the cast below keeps its low 32 bits.
    const auto stamp = std::chrono::floor<std::chrono::milliseconds>(Clock::Now().time_since_epoch()) - 80ms;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(), Qt::LeftButton, Qt::LeftButton, {});
    press.setTimestamp(static_cast<quint32>(stamp.count()));
    QCoreApplication::sendEvent(&Window(), &press);

    EXPECT_THAT(times, ElementsAre(Clock::Instant(stamp), Clock::Instant(stamp)));
    // Once the event has been handled, InputTime no longer gives the moment of its stamp.
    EXPECT_GE(EventSystem::InputTime(), Clock::Instant(stamp + 80ms));
}

TEST_F(WindowInputTest, OnlyTheFirstFingerCountsAndACancelledOneDoesNotClick)
{
    std::vector<Vector2> clicks;
    On(EventTriggerType::PointerClick).Connect(this, [&](auto& pointer) { clicks.push_back(pointer.position); });
    input.Press({10, 10}, 0);
    // This finger comes down while the first is still held, so its release gives no click.
    input.Press({500, 500}, 1);
    input.Release({10, 10}, 0);
    input.Release({500, 500}, 1);

    input.Press({20, 20});
    QTouchEvent cancel(QEvent::TouchCancel);
    QCoreApplication::sendEvent(&Window(), &cancel);
    input.Release({20, 20});
    EXPECT_THAT(clicks, ElementsAre(Vector2(10, 10)));
}

TEST_F(WindowInputTest, AKeyStrokeShowsForOneFrameHoweverShortItWas)
{
    input.KeyDown(Qt::Key_Shift);
    // The key goes down and up before a frame has run, and both have to be seen until the next
    // one.
    PressKey(Qt::Key_Back);
    EXPECT_TRUE(Keyboard::WentDown(Keyboard::BackKey) && Keyboard::WentUp(Keyboard::BackKey));
    Frames();
    EXPECT_FALSE(Keyboard::WentDown(Keyboard::BackKey) || Keyboard::IsHeld(Keyboard::BackKey));
    EXPECT_TRUE(Keyboard::IsHeld(Qt::Key_Shift));
    input.KeyUp(Qt::Key_Shift);
}

class PresentationTest : public HostTest, public testing::WithParamInterface<const char*> { };

INSTANTIATE_TEST_SUITE_P(, PresentationTest, testing::Values("basic", "threaded"));

TEST_P(PresentationTest, ReportsTheFrameThatHoldsTheChange)
{
    qputenv("QSG_RENDER_LOOP", GetParam());
    Clock::Replace(nullptr);
    // Counted on the render thread, for as long as the window lives.
    std::atomic<int> version = 0, synchronized = 0, swapped = 0;
    // Made after the environment variable, which Qt reads when it picks its render loop, and after
    // the counters, which have to outlive the window whose signals write them.
    Application application("Test", {100, 100});
    QObject::connect(&application.Window(), &QQuickWindow::beforeSynchronizing, [&] { synchronized = version.load(); });
    QObject::connect(&application.Window(), &QQuickWindow::frameSwapped, [&] { swapped = synchronized.load(); });

    while (++version <= 5) {
        const Clock::Instant asked = Clock::Now();
        std::optional<Clock::Instant> shown;
        // The temporary owner dies with this statement, so its callback must not run.
        Presentation::WhenShown(std::make_shared<int>(), [](auto) { FAIL() << "Its owner is gone."; });
        Presentation::WhenShown(this, [&](Clock::Instant instant) { shown = instant; });
        ASSERT_TRUE(Await([&] { return shown.has_value(); }));
        // The version is copied at synchronization and passed on at the swap, so equality means
        // that the frame on screen already held the change.
        EXPECT_EQ(swapped, version);
        EXPECT_TRUE(asked < *shown && *shown < Clock::Now());
    }
}

using WindowlessPresentationTest = HostTest;

TEST_F(WindowlessPresentationTest, ReportsTheEndOfTheFrame)
{
    std::optional<Clock::Instant> shown;
    Presentation::WhenShown(this, [&](Clock::Instant instant) { shown = instant; });
    EXPECT_FALSE(shown);
    Frames();
    // The clock stands still once the frame is over, so the two times can be compared exactly.
    EXPECT_EQ(shown, Clock::Now());
}

}
}
