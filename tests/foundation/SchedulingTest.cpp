/*
 * Checks when actions handed to Loom, and routines tied to a component, run relative to the frames
 * the test steps by hand. Tests queue work that appends to a shared list of notes, move time with
 * Frames or Advance, then take the notes and compare them as one string. Because taking them
 * empties the list, each expectation covers just what ran since the previous one. Errors thrown by
 * queued work are looked for in the host's log.
 */
#include "foundation/Loom.h"
#include "foundation/extensions/ComponentExtensions.h"
#include "host/app/Device.h"
#include "host/app/ThreadPool.h"
#include "host/core/Exception.h"
#include "host/frames/FrameLoop.h"
#include "host/scene/SceneObject.h"
#include "support/HostTest.h"

#include <QScopedValueRollback>

#include <thread>

namespace Quorvane {
namespace {

using namespace testing;

class SchedulingTest : public HostTest {
protected:
    Action Note(const QString& text)
    {
        // An action run off the main thread leaves "wrong thread" instead of its text, so every
        // comparison of notes also checks the thread.
        return [this, text] { notes += FrameLoop::IsMainThread() ? text : "wrong thread"; };
    }

    QString TakeNotes() { return std::exchange(notes, {}).join(u' '); }

    QStringList notes;
    Component* component = SceneObject::Create("owner")->AddComponent<Component>();
};

TEST_F(SchedulingTest, LoomRunsAWorkersActionsInOrderThoughOneFails)
{
    // The worker is joined before the first frame, so its four actions are all queued by then. The
    // throwing one must not keep "b" from running, and what an action schedules while it runs
    // waits for the following frame.
    std::jthread([this] {
        Loom::ScheduleOnMainThread(Note("a"));
        Loom::ScheduleOnMainThread([] { throw Exception("failed"); });
        Loom::ScheduleOnMainThread([this] { Loom::ScheduleOnMainThread(Note("nested")); });
        Loom::ScheduleOnMainThread(Note("b"));
    }).join();
    Frames();
    EXPECT_EQ(TakeNotes(), "a b");
    EXPECT_THAT(TakeLog(LogType::Exception), SizeIs(1));
    Frames();
    EXPECT_EQ(TakeNotes(), "nested");
}

TEST_F(SchedulingTest, LoomRunsDueActionsLastAndInTheOrderOfScheduling)
{
    Loom::ScheduleOnMainThread(Note("first"), 0.5f);
    Loom::ScheduleOnMainThread(Note("second"), 0.499f);
    Loom::ScheduleOnMainThread(Note("overdue"), -1);
    Loom::ScheduleOnMainThread(Note("now"));
    // Stops one frame short of 0.5 s, so that both long delays fall due in the next frame. There
    // "first" still precedes "second", although 0.499 s is due earlier; a negative delay runs at
    // the first chance, but behind the undelayed action.
    Advance(0.5 - FrameSeconds);
    EXPECT_EQ(TakeNotes(), "now overdue");
    Frames();
    EXPECT_EQ(TakeNotes(), "first second");
}

TEST_F(SchedulingTest, LoomLimitsItsWorkersAndGetsAFailedOnesSlotBack)
{
    const QScopedValueRollback processors(Device::Current().processorCount, 1);
    std::atomic<int> finished = 0;
    for (int started = 0; started < 20; ++started) {
        Loom::RunAsync([&finished] {
            ++finished;
            throw Exception("failed");
        });
        // With one processor, RunAsync may return only once a slot is free: when the call for
        // started = 1 returns, the first action must have finished. A slot lost to an exception
        // would block this loop.
        EXPECT_GE(finished, started);
    }
    // Must precede the count of errors and the end of the test, since the workers hold a reference
    // to the local counter.
    ThreadPool::Drain();
    EXPECT_THAT(TakeLog(LogType::Error), SizeIs(20));
}

TEST_F(SchedulingTest, WaitAndDoTestsItsConditionOnlyAfterEachWait)
{
    // Waits end at 0.5, 1.0 and 1.5 s. The condition holds from just after 1.2 s but is tested at
    // the end of a wait, hence 1.5.
    WaitAndDo(
        component, WaitForSeconds(0.5), [] { return FrameLoop::Time() > 1.2; },
        [this] { notes += ToText(FrameLoop::Time()); });
    Advance(3);
    EXPECT_EQ(TakeNotes(), "1.5");

    WaitAndDo(component, NextFrame(), Note("outlived"));
    component->SetEnabled(false);
    EXPECT_THAT([this] { WaitAndDo(component, NextFrame(), {}); }, ThrowsMessage<Exception>(HasSubstr("'WaitAndDo'")));
    component->DestroyImmediately();
    Frames();
    EXPECT_EQ(TakeNotes(), "");
}

Routine TwoFrames()
{
    co_await NextFrame();
    co_await NextFrame();
}

TEST_F(SchedulingTest, RepeatDoActsAtOnceAndDoActionAfterRoutineWaits)
{
    // Counter 0 is handled within the call, 1 and 2 in the next two frames. TwoFrames also ends in
    // the second frame, while "done" needs a third, in which the counter reaches 3.
    RepeatDo(
        component, NextFrame(), [](int counter) { return counter == 3; },
        [this](int counter) { notes += ToText(counter); }, Note("done"));
    DoActionAfterRoutine(component, TwoFrames(), Note("after"));
    EXPECT_EQ(TakeNotes(), "0");
    Frames(5);
    EXPECT_EQ(TakeNotes(), "1 2 after done");
}

TEST_F(SchedulingTest, AnAnimationReportsBothEndsUnlessItIsCutShort)
{
    const auto animate = [this](float frames, float delayFrames = 0) {
        return AnimateFloat(
            component, 10, 20, frames * FrameSeconds, [this](float value) { notes += ToText(value); },
            delayFrames * FrameSeconds, Note("done"));
    };
    animate(0);
    EXPECT_EQ(TakeNotes(), "10 20 done");

    // The steps are 10 + 10 · 1/2.5 = 14, then 18, then 3/2.5 capped at 20. The second 20 is the
    // separate report of the end value.
    animate(2.5f, 2);
    Frames();
    EXPECT_EQ(TakeNotes(), "");
    Frames(5);
    EXPECT_EQ(TakeNotes(), "10 14 18 20 20 done");

    // The call itself reports the start and the first step, 10 + 10 · 1/2 = 15, before Stop takes
    // hold. Neither the end value nor "done" follows.
    animate(2).Stop();
    Frames(5);
    EXPECT_EQ(TakeNotes(), "10 15");

    // The callback destroys the component at the first value, so the end value and "done" must be
    // dropped even with no duration.
    AnimateFloat(
        component, 0, 1, 0, [this](float) { component->DestroyImmediately(); }, 0, Note("outlived"));
    EXPECT_EQ(TakeNotes(), "");
}

}
}
