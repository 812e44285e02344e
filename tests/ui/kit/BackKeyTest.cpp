/*
 * Checks which of the open things a press of the back key reaches. Buttons and the signal for
 * unclaimed presses write their names into one list, and Press() returns and empties it, so an
 * empty result means that neither a noted button nor that signal answered. The tests stack pages,
 * popups, overlays and a slide-up panel, and compare the list with the page that is shown. Timing
 * matters: a page takes the key only once it has arrived, so Press() settles the screen first.
 */
#include "ui/kit/input/BackKey.h"

#include "host/input/Keyboard.h"
#include "host/input/PresentationGate.h"
#include "support/kit/KitTest.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/overlays/TutorialOverlayLayout.h"
#include "ui/kit/overlays/WaitingIndicatorLayout.h"
#include "ui/kit/pages/ContentPageLayout.h"
#include "ui/kit/pages/SlideUpPanelLayout.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BackKeyTest : public KitTest {
protected:
    BackKeyTest()
    {
        BackKey::Unclaimed().Connect(this, [this] { events += "unclaimed"; });
    }

    /// One press, and what it did.
    QStringList Press()
    {
        // Without this, a page still on its way in would not take the press. The second Settle()
        // lets what the press started run to its end.
        Settle();
        PressBack();
        Settle();
        return std::exchange(events, {});
    }

    Action Note(const QString& event)
    {
        return [this, event] { events += event; };
    }

    static LayoutDataPtr PageShown()
    {
        return LayoutManager::GetLayer(Globals::Tags::LayoutParent.ForegroundLayout)->CurrentlyDisplayedLayout();
    }

    QStringList events;
};

TEST_F(BackKeyTest, OnePressReachesOneThingTheTopmostThatIsOpen)
{
    const auto first = ShowScreen<ContentPageLayout>();
    Settle();
    const auto second = ShowScreen<ContentPageLayout>(PageButtons{.hasCloseButton = true});
    second->CloseButton()->AddCustomEvent(this, Note("close"));

    // What covers the page and has no button for the key keeps the press from it.
    const std::function<std::shared_ptr<LayoutWrapperBase>()> covers[] = {
        [] { return SystemPopupLayout::CreateWaitingBlockerData(); },
        [] { return ShowScreen<WaitingIndicatorLayout>(); },
        [] { return ShowScreen<TutorialOverlayLayout>(); },
    };
    for (const auto& cover : covers) {
        const auto shown = cover();
        EXPECT_THAT(Press(), IsEmpty());
        EXPECT_EQ(PageShown(), second->Layout());
        shown->Close();
    }

    SystemPopupLayout::CreateYesNoQuestion(LocalizedString::Verbatim("Sure?"), {}, Note("yes"), Note("no"));
    EXPECT_THAT(Press(), ElementsAre("no"));
    EXPECT_EQ(PageShown(), second->Layout());

    // Of a back and a close button, the back button.
    EXPECT_THAT(Press(), IsEmpty());
    // The back button led to the first page, and "close" was not noted. That page has none before
    // it, so the next press is unclaimed.
    EXPECT_EQ(PageShown(), first->Layout());
    EXPECT_THAT(Press(), ElementsAre("unclaimed"));

    const auto third = ShowScreen<ContentPageLayout>(PageButtons{.hasCloseButton = true, .hideBackButton = true});
    third->CloseButton()->AddCustomEvent(this, Note("close"));
    EXPECT_THAT(Press(), ElementsAre("close"));
    ShowScreen<ContentPageLayout>();
    // Pressed directly, since Press() would wait for the page to arrive.
    PressBack();
    EXPECT_THAT(events, IsEmpty()) << "A page on its way in took the press.";
}

TEST_F(BackKeyTest, APressBeforeTheScreenHasReachedTheDisplayGoesNowhereAndIsLogged)
{
    const auto page = ShowScreen<ContentPageLayout>(PageButtons{.hasCloseButton = true, .hideBackButton = true});
    page->CloseButton()->AddCustomEvent(this, Note("close"));
    Settle();
    // Empties the log, so that what is read below comes from this press.
    TakeLog(LogType::Log);
    // As at the end of a transition that moved it in: it must be seen anew, and no blocker covers it.
    page->Layout()->Object()->GetComponent<PresentationGate>()->Renew();
    // Sent directly, as Press() would settle first and let the page reach the display.
    input.Key(Keyboard::BackKey);
    Frames();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(TakeLog(LogType::Log).join('\n').toStdString(), HasSubstr("goes nowhere"));
    EXPECT_THAT(Press(), ElementsAre("close"));
}

TEST_F(BackKeyTest, APanelTakesThePressWhileItIsUp)
{
    ShowScreen<ContentPageLayout>();
    const auto panel = ShowScreen<SlideUpPanelLayout>("SlideUpPanel", "SlideOverlay");
    panel->AddText(LocalizedString::Verbatim("Contact"));
    Settle();
    SceneObject* sheet = panel->Layout()->Object()->Find("Panel");
    const float folded = CenterOf(sheet).y;
    // While it is folded, the panel leaves the key to others.
    EXPECT_THAT(Press(), ElementsAre("unclaimed"));

    // Slowly, by its head: it follows the finger, and stays where it is let go.
    Drag({360, 40}, {360, 340});
    Advance(1);
    // The finger moves by 300, and the panel need follow only 200 of that.
    ASSERT_GT(CenterOf(sheet).y, folded + 200);
    EXPECT_THAT(Press(), IsEmpty());
    Advance(1);
    EXPECT_NEAR(CenterOf(sheet).y, folded, 1);
    EXPECT_THAT(Press(), ElementsAre("unclaimed"));
}

}
}
