/*
 * Checks which layouts a layer puts on screen and which it holds back. The page layer replaces its
 * layout and keeps a history to go back through, while the popup layer queues newcomers until the
 * present one ends. The tests create layouts through Show, keep the returned data to close or
 * compare it, and read the scene with Shown, which runs a frame first and lists names from back to
 * front.
 */
#include "ui/framework/layers/WaitForLayout.h"
#include "ui/framework/templates/LayoutFixture.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;
using LayoutLayerTest = LayoutFixture;

TEST_F(LayoutLayerTest, PagesReplaceEachOtherAndComeBackInTurn)
{
    const LayoutDataPtr first = Show("a", Pages);
    EXPECT_FALSE(pages.CanNavigateBack());
    Show("b", Pages);
    EXPECT_EQ(Shown(), "b");

    // Within one frame, so the object of the first showing ends after the second has begun.
    const LayoutDataPtr third = Show("c", Pages);
    Show("d", Pages);
    EXPECT_EQ(LayoutManager::NavigateBack(Pages), third);
    EXPECT_EQ(Shown(), "c");
    EXPECT_TRUE(third->IsInScene());

    // A page created with false is not recorded, so going back from it returns to c, the latest
    // page that was.
    pages.Create(Make("outside the history"), false);
    pages.NavigateBack();
    EXPECT_EQ(Shown(), "c");
    pages.NavigateBack();
    EXPECT_EQ(pages.NavigateBack(), first);
    // At the first page there is nothing to return to: it stays on screen and the error checked
    // below is logged.
    EXPECT_EQ(pages.NavigateBack(), nullptr);
    EXPECT_EQ(Shown(), "a");
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre("Could not navigate back: there is no previous layout."));
}

TEST_F(LayoutLayerTest, ClearingTheHistoryCanKeepThePresentPage)
{
    for (const bool keepCurrent : {true, false}) {
        Show("a", Pages);
        const LayoutDataPtr current = Show("b", Pages);
        LayoutManager::ClearNavigationHistory(keepCurrent, Pages);
        // Taking the entries off also leaves the history empty for the second round.
        EXPECT_EQ(pages.PopNavigationHistory(), keepCurrent ? current : nullptr);
        EXPECT_EQ(pages.PopNavigationHistory(), nullptr);
    }
}

TEST_F(LayoutLayerTest, PopupsWaitTheirTurnAndThoseClosedMeanwhileAreSkipped)
{
    const LayoutDataPtr first = Show("a", Popups);
    const LayoutDataPtr withdrawn = Show("b", Popups);
    const LayoutDataPtr last = Show("c", Popups);
    // One of these is on screen and one is waiting; both count as already added and are not queued
    // twice.
    popups.Create(first);
    popups.Create(last);
    withdrawn->Close();
    EXPECT_EQ(Shown(), "a");
    EXPECT_EQ(TakeLog(LogType::Log).count("Layout already added to queue."), 2);

    // Destroying the object directly moves the queue on just as closing does. b was closed while
    // it waited, so c is next.
    first->Object()->Destroy();
    EXPECT_EQ(Shown(), "c");
    EXPECT_TRUE(LayoutManager::Close(Popups));
    EXPECT_FALSE(LayoutManager::Close(Popups));

    // A closed layout that has not been prepared again is passed over, and d appears in its place.
    popups.Create(last);
    Show("d", Popups);
    EXPECT_EQ(Shown(), "d");
}

TEST_F(LayoutLayerTest, ATemporaryQueuingHoldsForOneCreation)
{
    Show("a", Popups);
    const LayoutDataPtr waiting = Show("b", Popups);
    popups.SetTemporaryQueuing(QueuingBehaviour::ClosePrevious);
    // Closes the layout on screen and also b, which was still waiting. The setting is used up by
    // this, so d queues as usual.
    const LayoutDataPtr urgent = Show("c", Popups);
    Show("d", Popups);
    popups.SetTemporaryQueuing(QueuingBehaviour::IgnoreAndAdd);
    Show("e", Popups);
    EXPECT_EQ(Shown(), "c e");
    EXPECT_TRUE(waiting->IsClosed());
    urgent->Close();
    // c has ended, so d leaves the queue although e is still showing.
    EXPECT_EQ(Shown(), "e d");
}

TEST_F(LayoutLayerTest, LayoutsGoWithTheirSceneAndTheLayerFindsTheNextOne)
{
    const LayoutDataPtr page = Show("page", Pages);
    Show("a", Popups);
    const LayoutDataPtr waiting = Show("b", Popups);
    canvas->DestroyImmediately();
    // The waiting layout has no object in the scene, yet it is closed along with the canvas.
    EXPECT_TRUE(page->IsClosed() && waiting->IsClosed());
    EXPECT_THROW(Show("c", Popups), Exception);

    MakeCanvas();
    Show("d", Popups);
    page->PrepareForReInstantiation();
    pages.Create(page);
    // The page is created later but stands behind d, as its layer lies behind that of the popups.
    EXPECT_EQ(Shown(), "page d");
}

TEST_F(LayoutLayerTest, MistakesAreLoggedAndShowNothing)
{
    EXPECT_EQ(LayoutManager::Create("TestLayout", "Attic"), nullptr);
    EXPECT_EQ(LayoutManager::Create("Missing", Pages), nullptr);
    EXPECT_EQ(Shown(), "");
    // The refusal leaves the page on screen and is only logged.
    Show("a", Pages)->PrepareForReInstantiation();
    // A queuing layer takes no transition; the popup is shown all the same, without one.
    Show("b", Popups, LayoutTransition::Create());
    EXPECT_EQ(Shown(), "a b");
    EXPECT_THAT(TakeLog(LogType::Error),
        ElementsAre("Could not find a Layout Layer with tag 'Attic'.",
            "ObjectFactory: Could not find LayoutData with key 'Missing'",
            "Cannot prepare layout for reinstantiation as long as it is displayed in the scene.",
            "transitions not (yet) possible for 'Wait In Queue' queuing."));
}

TEST_F(LayoutLayerTest, AWaitEndsWithItsEvent)
{
    const LayoutDataPtr first = Show("a", Popups);
    const LayoutDataPtr second = Show("b", Popups);
    const WaitForLayout created(second, LayoutEvent::Create);
    const WaitForLayout closed(second, LayoutEvent::Close);
    // The event has already happened, so there is nothing to wait for.
    EXPECT_FALSE(WaitForLayout(first, LayoutEvent::Create).KeepWaiting());
    EXPECT_TRUE(created.KeepWaiting());
    first->Close();
    // Closing the first creates the second at once, without a frame in between, which ends one
    // wait and leaves the other.
    EXPECT_TRUE(!created.KeepWaiting() && closed.KeepWaiting());
    second->Close();
    EXPECT_FALSE(closed.KeepWaiting());
}

}
}
