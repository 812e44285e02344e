/*
 * Checks how a step timer measures a reaction and how long it keeps a stimulus up, on a bare scene
 * object. The tests move the clock in uneven pieces around a frame, so that each moment that could
 * be taken for the start or the end gives a different result.
 */
#include "exercise/run/paradigms/StepTimer.h"

#include "foundation/extensions/ComponentExtensions.h"
#include "host/frames/FrameLoop.h"
#include "host/graphics/Image.h"
#include "host/input/EventSystem.h"
#include "host/input/EventTrigger.h"
#include "support/HostTest.h"

namespace Quorvane::Veltaro {
namespace {

/// Without a window, what was changed between two frames reaches the screen at the end of the next.
class StepTimerTest : public HostTest {
protected:
    SceneObject* object = SceneObject::Create("Stimulus");
    StepTimer timer;
};

TEST_F(StepTimerTest, AReactionRunsFromTheFrameToTheStampOfTheInput)
{
    object->AddComponent<Image>();
    std::optional<Clock::Duration> reaction;
    object->AddComponent<EventTrigger>()->On(EventTriggerType::PointerDown).Connect(this, [&](PointerEventData&) {
        reaction = timer.ReactionTime();
    });

    // Marked at 0, drawn by the frame at 0.25, pressed at 0.75 and delivered at 0.875. The
    // expected 0.5 fits just the span from frame to press.
    timer.MarkStimulus();
    clock->Advance(0.25);
    FrameLoop::Tick();
    clock->Advance(0.5);
    const PointerInput press{PointerInput::Kind::Press, {100, 100}, Clock::Now()};
    clock->Advance(0.125);
    EventSystem::Deliver(press);
    EXPECT_EQ(reaction, Clock::FromSeconds(0.5));
}

TEST_F(StepTimerTest, APresentationCountsFromTheScreenAndAllowsForTheWayThere)
{
    constexpr double Latency = 2 * FrameSeconds;
    std::optional<Clock::Instant> ended;
    DoActionAfterRoutine(object->AddComponent<Image>(), timer.Present(1), [&] { ended = Clock::Now(); });
    clock->Advance(Latency);
    FrameLoop::Tick();
    const Clock::Instant shown = Clock::Now();

    Advance(1);
    ASSERT_TRUE(ended);
    // The routine ends earlier by the latency, so wait and latency together make up the 1 second
    // asked for, to within half a frame.
    EXPECT_NEAR(Clock::ToSeconds(*ended - shown) + Latency, 1, FrameSeconds / 2);
}

}
}
