/*
 * Tests the event bus for order of handlers, changes during a broadcast, exceptions, refused calls
 * and logging. Handlers made by Listen add their letter to one string, and CallsOfABroadcast sends
 * the event, then returns and empties that string, so the letters show who ran and in what order.
 */
#include "foundation/events/EventManager.h"
#include "foundation/events/UtilitiesEvents.h"
#include "support/HostTest.h"

namespace Quorvane {
namespace {

using namespace testing;

VELTARO_ENUM(LampEvents, Off, On)

struct DimArgs : BaseArgs<LampEvents> { };

class EventBusTest : public HostTest {
protected:
    ListenerHandle Listen(char name, int order = CallOrder::DEFAULT)
    {
        return bus.AddListener(
            LampEvents::On, this, [this, name] { _calls += name; }, order);
    }

    QString CallsOfABroadcast()
    {
        bus.Broadcast(LampEvents::On, this, {});
        // Not reached when the broadcast throws; letters gathered until then would stay for the
        // next call.
        return std::exchange(_calls, {});
    }

    EventManager<LampEvents> bus;

private:
    QString _calls;
};

TEST_F(EventBusTest, HandlersRunByOrderAndThenBySubscription)
{
    Listen('A');
    Listen('B');
    Listen('C', CallOrder::EARLY);
    Listen('G', CallOrder::LAST);
    Listen('D', CallOrder::LATE);
    Listen('E');
    Listen('F', CallOrder::FIRST);
    // FIRST, then EARLY, then A, B and E in the order they subscribed, then LATE and LAST.
    EXPECT_EQ(CallsOfABroadcast(), "FCABEDG");
    bus.Cleanup();
    EXPECT_EQ(CallsOfABroadcast(), "");
}

TEST_F(EventBusTest, ChangesDuringABroadcastCountFromTheNextUnlessTheOwnerIsGone)
{
    // The bus must not keep this owner alive, or the reset inside the handler would not end its
    // subscriptions.
    auto owner = std::make_shared<int>();
    ListenerHandle removed = Listen('R', CallOrder::LATE);
    bus.AddListener(LampEvents::On, owner, [&] {
        bus.RemoveListener(LampEvents::On, removed);
        Listen('N');
        owner.reset();
    });
    // Has the same owner as the handler above, which is gone by the time this one's turn comes. R
    // still runs although removed, and N waits for the next broadcast.
    bus.AddListener(LampEvents::On, owner, [] { FAIL(); });
    EXPECT_EQ(CallsOfABroadcast(), "R");
    EXPECT_EQ(CallsOfABroadcast(), "N");
}

TEST_F(EventBusTest, AnErrorEndsTheBroadcastAndReachesTheBroadcaster)
{
    const auto failing = bus.AddListener(LampEvents::On, this, [] { throw IOException("full"); });
    Listen('A');
    // A comes after the failing handler and so is not reached.
    EXPECT_THROW(CallsOfABroadcast(), IOException);
    bus.RemoveListener(LampEvents::On, failing);
    EXPECT_EQ(CallsOfABroadcast(), "A");
}

TEST_F(EventBusTest, MisuseIsRefusedAndChangesNothing)
{
    // Belongs to another event and payload type, so that its handle can be tried on the wrong
    // event below.
    const auto other = bus.AddListener<DimArgs>(LampEvents::Off, this, [] {});
    const auto gone = Listen('X');
    bus.RemoveListener(LampEvents::On, gone);
    EXPECT_THAT([&] { bus.RemoveListener(LampEvents::On, gone); },
        ThrowsMessage<ListenerException>(HasSubstr("\"On\" but current listener is null.")));

    // With a listener present, the stale handle is refused with a different exception than when
    // there was none.
    Listen('A');
    EXPECT_THROW(bus.RemoveListener(LampEvents::On, gone), ArgumentOutOfRangeException);
    EXPECT_THROW(bus.RemoveListener(LampEvents::On, other), ListenerException);
    EXPECT_THROW(bus.AddListener<DimArgs>(LampEvents::On, this, [] {}), ListenerException);
    EXPECT_THROW(bus.Broadcast<DimArgs>(LampEvents::On, this, {}), BroadcastException);
    // The enumerators count from 0, so 2 names no event.
    EXPECT_THROW(bus.Broadcast(LampEvents(2), this, {}), ArgumentOutOfRangeException);
    EXPECT_EQ(CallsOfABroadcast(), "A");
}

TEST_F(EventBusTest, EveryBroadcastIsLoggedButOnlyADeliveredPayloadIsStamped)
{
    Broadcast("Store", UtilitiesEvents::SettingsChanged, SettingsArgs("a", "3"));
    // Any time passes as long as its hour lies between 01 and 12.
    EXPECT_THAT(TakeLog(LogType::Log).join(u'\n').toStdString(),
        MatchesRegex("MESSENGER\t(0[1-9]|1[0-2]):..:..\\.... \t<color=#777700> SettingsChanged </color> \t"
                     "<color=#5555AA> a = 3 </color> \t Store"));

    const DimArgs args;
    bus.Broadcast(LampEvents::On, this, args);
    // Off is what an unstamped payload reports. With no listener the arguments stay as they were,
    // although On was broadcast.
    EXPECT_EQ(args.EventId(), LampEvents::Off);
    Listen('A');
    bus.Broadcast(LampEvents::On, this, args);
    EXPECT_EQ(args.EventId(), LampEvents::On);
}

}
}
