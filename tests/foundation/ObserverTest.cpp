/*
 * Tests an observer that subscribes to two event types and is reached through the global
 * Broadcast. DoorObserver registers its handlers in Initialize and each adds to heard, so that
 * list shows which ran and in what order. The tests cover handlers of different shapes, a payload
 * of the wrong type, muting, and destruction while a broadcast is running.
 */
#include "foundation/events/BaseObserver.h"
#include "support/HostTest.h"

namespace Quorvane {
namespace {

using namespace testing;

VELTARO_ENUM(DoorEvents, Opened, Closed)
VELTARO_ENUM(BellEvents, Rung, Broken)

struct VisitorArgs : BaseArgs<DoorEvents> {
    QString name = "Ada";
};
struct GuestArgs : VisitorArgs { };

class DoorObserver : public BaseObserver<DoorObserver, DoorEvents, BellEvents> {
public:
    QStringList heard;

private:
    void Initialize() override
    {
        ListenTo(DoorEvents::Opened, &DoorObserver::OnOpened);
        ListenTo(DoorEvents::Closed, &DoorObserver::OnClosed);
        // Subscribed after OnClosed for the same event, yet runs before it because of its order.
        ListenTo(
            DoorEvents::Closed, [this] { heard += "early"; }, CallOrder::EARLY);
        // One handler serves both bell events and tells them apart by the ID in the arguments.
        ListenToAllEvents<BellEvents>([this](const Sender& sender, const BaseArgs<BellEvents>& args) {
            heard += Format("{0} by {1}", args.EventId(), sender);
        });
    }

    void OnOpened(const VisitorArgs& args) { heard += args.name; }
    void OnClosed() { heard += "closed"; }
};

using ObserverTest = HostTest;

TEST_F(ObserverTest, HandlersOfEveryShapeGetWhatTheyAskFor)
{
    // Fetched before broadcasting, because an observer hears nothing until it exists and has
    // subscribed.
    const auto& observer = DoorObserver::Instance();
    // GuestArgs derives from VisitorArgs, so the handler for the base type must accept it.
    Broadcast(this, DoorEvents::Opened, GuestArgs());
    Broadcast(nullptr, DoorEvents::Closed);
    Broadcast("Postman", BellEvents::Broken);
    EXPECT_THAT(observer.heard, ElementsAre("Ada", "early", "closed", "Broken by Postman"));
}

TEST_F(ObserverTest, AWrongPayloadIsRefusedUnlessTheObserverIsMute)
{
    auto& observer = DoorObserver::Instance();
    // A broadcast without arguments carries plain BaseArgs, which OnOpened cannot take; the
    // broadcaster gets the exception.
    EXPECT_THAT([this] { Broadcast(this, DoorEvents::Opened); },
        ThrowsMessage<ArgumentException>(ContainsRegex("type '.*BaseArgs.*' cannot be cast to .*VisitorArgs'")));

    // While muted the payload is not even cast, so the broadcast that threw above now passes. Only
    // the one after enabling is heard.
    observer.SetEnabled(false);
    Broadcast(this, DoorEvents::Opened);
    Broadcast(this, DoorEvents::Closed);
    observer.SetEnabled(true);
    Broadcast(this, DoorEvents::Opened, VisitorArgs());
    EXPECT_THAT(observer.heard, ElementsAre("Ada"));
}

TEST_F(ObserverTest, OneDestroyedDuringABroadcastHearsNoMoreAndLeavesTheBuses)
{
    auto& observer = DoorObserver::Instance();
    // FIRST puts this ahead of both of the observer's own handlers for Closed.
    GetEventManager<DoorEvents>().AddListener(
        DoorEvents::Closed, this, [&observer] { observer.DestroyImmediately(); }, CallOrder::FIRST);
    Broadcast(this, DoorEvents::Closed);
    EXPECT_THAT(observer.heard, IsEmpty());
    EXPECT_FALSE(DoorObserver::HasInstance());

    // Empties the log, so that the table printed next stands alone in it.
    TakeLog(LogType::Log);
    GetEventManager<BellEvents>().PrintGlobalEventTable();
    // Nothing after the delegate type means that no handler is left on either event.
    EXPECT_THAT(TakeLog(LogType::Log),
        ElementsAre("EventManager<BellEvents>\nEvent Name: Rung  ||  Delegate Type: \n"
                    "Event Name: Broken  ||  Delegate Type: \n\n"));
}

}
}
