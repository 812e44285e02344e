/*
 * Starts coroutines on a component and moves them on frame by frame, while each notes its progress
 * in a list of marks. The fixture's routines await a time, an object, a condition, another routine
 * directly or the handle of one started separately. From the marks the tests read the order of the
 * steps, the frame in which a wait ends, whether an ended routine stays ended and where an
 * exception thrown in a nested routine arrives.
 */
#include "host/core/Exception.h"
#include "host/frames/FrameLoop.h"
#include "host/scene/Scene.h"
#include "support/HostTest.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;

struct Flag : WaitObject {
    bool KeepWaiting() const override { return !isSet; }
    bool isSet = false;
};

class RoutineTest : public HostTest {
protected:
    Routine Mark(Wait wait, QString mark, std::shared_ptr<int> held = {})
    {
        co_await wait;
        marks += mark;
        held.reset();
    }

    Routine Sequence(std::shared_ptr<Flag> flag)
    {
        marks += "begun";
        co_await Mark(WaitForSeconds(0.5), "seconds");
        co_await flag;
        marks += "flag";
        co_await owner->StartRoutine(Mark(NextFrame(), "other"));
        marks += "done";
    }

    // Takes the pointer by value, as Inner does, so each coroutine holds a share of it until it is
    // freed. The use count therefore tells whether both are gone.
    Routine EndInside(Action end, std::shared_ptr<int> held)
    {
        co_await Inner(end, held);
        marks += "outer went on";
    }

    Routine Inner(Action end, [[maybe_unused]] std::shared_ptr<int> held)
    {
        co_await NextFrame();
        end();
        // The condition already holds, so nothing but the ending itself can keep the next mark
        // from being added.
        co_await WaitUntil([] { return true; });
        marks += "inner went on";
    }

    Routine Catching()
    {
        const Action fail = [] { throw ArgumentException("bad"); };
        try {
            co_await Inner(fail, {});
        } catch (const ArgumentException&) {
            marks += "caught";
        }
        // This failure lies outside the try block, so it leaves the routine for the log and the
        // mark below is never added.
        co_await Inner(fail, {});
        marks += "went on";
    }

    Component* NewOwner() { return SceneObject::Create("Owner")->AddComponent<Component>(); }

    Component* owner = NewOwner();
    QStringList marks;
};

TEST_F(RoutineTest, RunsAtOnceAndThenWaitsForEachThingInTurn)
{
    const auto flag = std::make_shared<Flag>();
    const RoutineHandle handle = owner->StartRoutine(Sequence(flag));
    // One frame short of the half second the wait must still hold; the next frame completes it.
    Advance(0.5 - FrameSeconds);
    EXPECT_THAT(marks, ElementsAre("begun"));
    Frames();
    EXPECT_THAT(marks, ElementsAre("begun", "seconds"));
    Frames(5);
    EXPECT_EQ(marks.size(), 2);

    flag->isSet = true;
    Frames(3);
    EXPECT_THAT(marks, ElementsAre("begun", "seconds", "flag", "other", "done"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, EndOfFrameComesInTheSameFrameAndNextFrameDoesNot)
{
    // Posting starts both routines inside a frame, whose end is then still to come. Started
    // between frames, the two waits could not be told apart as clearly.
    FrameLoop::Post([this] {
        owner->StartRoutine(Mark(NextFrame(), "next"));
        owner->StartRoutine(Mark(WaitForEndOfFrame(), "end"));
    });
    Frames();
    EXPECT_THAT(marks, ElementsAre("end"));
    Frames();
    EXPECT_THAT(marks, ElementsAre("end", "next"));
}

TEST_F(RoutineTest, AnEndedRoutineRunsNoFurtherAndFreesWhatItHolds)
{
    RoutineHandle handle;
    const Action ends[] = {
        [&] { handle.Stop(); },
        [&] { owner->StopAllRoutines(); },
        [&] { owner->DestroyImmediately(); },
        [&] { owner->Object()->DestroyImmediately(); },
        [&] { owner->Object()->SetActive(false); },
    };
    for (const Action& end : ends) {
        for (const bool fromInside : {true, false}) {
            // Each round needs a new owner, because some endings destroy or deactivate the last
            // one. The actions read the member when they run and so act on the current owner.
            owner = NewOwner();
            const auto held = std::make_shared<int>();
            handle = owner->StartRoutine(EndInside(
                fromInside ? end : [] {}, held));
            // From inside, the frame resumes Inner, which calls the action in the middle of its
            // own run. From outside, the action comes while Inner still waits for its first frame.
            fromInside ? Frames() : end();
            // The one share left is the test's own.
            EXPECT_EQ(held.use_count(), 1);
            EXPECT_FALSE(handle.IsRunning());
            Frames(2);
        }
    }
    EXPECT_THAT(marks, ElementsAre());
}

TEST_F(RoutineTest, AnErrorReachesTheOuterRoutineAndThenTheLog)
{
    owner->StartRoutine(Catching());
    owner->StartRoutine(Mark(WaitUntil([]() -> bool { throw Exception("condition"); }), "never"));
    Frames(3);
    EXPECT_THAT(marks, ElementsAre("caught"));
    // Catching survives its first error and fails only on the second, a frame later, so the
    // condition's error is logged before it.
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre("Exception: condition", "ArgumentException: bad"));
}

}
}
