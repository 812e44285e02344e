/*
 * Drives the journey robot over pages that the tests build themselves, to check what it taps, what
 * it refuses to tap, how it waits, and which faults the inspector reports. Each test starts in a
 * launched test scene with one content page on show. Buttons added through the fixture append
 * their text to a shared list when tapped, so that list records which taps landed and in which
 * order.
 */
#include "host/text/TextGraphic.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/VersionApi.h"
#include "support/journey/Journey.h"
#include "ui/kit/pages/ContentPageLayout.h"
#include "ui/kit/pages/SlideUpPanelLayout.h"
#include "ui/kit/popups/CommonPopups.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro {
namespace {

using namespace testing;

/// The robot on pages of the test's own making.
class RobotTest : public Journey {
protected:
    void SetUp() override
    {
        Launch({.isTestScene = true});
        robot->LetTimePass(1);
        page = ShowScreen<ContentPageLayout>();
    }

    void TearDown() override { page.reset(); }

    ContentDataPtr AddButton(const QString& text)
    {
        // The text is captured by value because the callback runs long after this call has
        // returned.
        return page->AddButton(text, [this, text] { tapped += text; });
    }

    std::shared_ptr<ContentPageLayout> page;
    QStringList tapped;
};

TEST_F(RobotTest, ScrollsToButtonsWithoutTappingOthers)
{
    // The header carries the same words as a button. A tap that landed on the header would leave
    // "Button 17" out of the list.
    page->AddHeader("Button 17");
    for (int number = 0; number < 30; ++number)
        AddButton(Format("Button {0}", number));

    // The order jumps from the last button to the first and then to the middle, so the robot has
    // to scroll both ways.
    const QStringList wanted{"Button 29", "Button 0", "Button 17", "Button 12"};
    for (const QString& text : wanted)
        robot->Tap(text);
    // Nth counts from zero: 3 is the fourth button, "Button 3".
    robot->Tap(Target::Content("MainButton").Nth(3));
    EXPECT_EQ(tapped, wanted + QStringList{"Button 3"});
}

TEST_F(RobotTest, DoesNotTapWhatIsCoveredOrDisabledAndSaysWhereItIsStuck)
{
    AddButton("Covered");
    AddButton("Disabled")->SetInteractible(false);
    SystemPopupLayout::CreateInfo(LocalizedString::Verbatim("In front"), LocalizedString::Verbatim("Of the page"));
    robot->Settle();
    EXPECT_FALSE(robot->TryTap("Covered"));
    EXPECT_EQ(OpenScreen::Top()->templateId, "SystemPopup");

    // Playing on clears the popup away. What then keeps the robot from tapping is the button's own
    // state, no longer the cover.
    participant->PlayUntil("the page", [] { return OpenScreen::Top()->layer == "ForegroundLayout"; });
    EXPECT_THAT([this] { robot->Tap("Disabled"); },
        ThrowsMessage<RobotStuck>(HasSubstr("ContentPage on ForegroundLayout [Covered | Disabled]")));
    EXPECT_THAT(tapped, IsEmpty());

    CommonPopups::ShowFatalError("The end", "Of everything");
    EXPECT_THAT([this] { participant->PlayToTheEnd(); }, ThrowsMessage<RobotStuck>(HasSubstr("can only be closed")));
}

TEST_F(RobotTest, ReportsBareKeysAndTextsThatDoNotFit)
{
    for (const char* text :
        {"btn_missing", "Please press btn_missing.", "companion_Sleep_01__topic", "{[count]} days", "Hi %user%"})
        EXPECT_TRUE(Inspector::BareKeyIn(text)) << text;
    for (const char* text :
        {"jane_doe@example.org", "a.jane_doe@example.org", "https://example.org/my_study", "50% or 60%"})
        EXPECT_FALSE(Inspector::BareKeyIn(text)) << text;

    const ContentDataPtr text = page->AddText("Fine");
    robot->Settle();
    auto* graphic = text->FindComponent<TextGraphic>();
    // Set on the graphic itself, behind the page's back. The one text earns two faults: it holds a
    // bare key, and it is too long for its line.
    graphic->SetText("no_translation, and far more words than this one line has been given room for");
    EXPECT_THAT(Inspector::FaultsOf(*OpenScreen::Top()), SizeIs(2));
}

TEST_F(RobotTest, ReportsTextsUnderASheetButNotUnderAPopup)
{
    for (int line = 0; line < 30; ++line)
        page->AddText(Format("Line {0}", line));
    // Also gives an empty list when no content page is open, so the middle check, which expects a
    // fault, shows that the page is really found.
    const auto faultsOfPage = [this] {
        robot->Settle();
        for (const OpenScreen& screen : OpenScreen::All()) {
            if (screen.templateId == "ContentPage")
                return Inspector::FaultsOf(screen);
        }
        return QStringList();
    };
    EXPECT_THAT(faultsOfPage(), IsEmpty());

    ShowScreen<SlideUpPanelLayout>("SlideUpPanel", "SlideOverlay")->AddText("Contact");
    EXPECT_THAT(faultsOfPage(), Contains(Property(&QString::toStdString, HasSubstr("lies under SlideUpPanel"))));
    // The sheet is still open here, yet with a popup in front the page's covered texts no longer
    // count.
    SystemPopupLayout::CreateWithoutButton("Wait", "A moment, please.", Emoji::Info);
    EXPECT_THAT(faultsOfPage(), IsEmpty());
}

TEST_F(RobotTest, ASlowServerTakesNoneOfTheAppsTime)
{
    server.Https().Inject(Fault::Delay(std::chrono::milliseconds(300)));
    const Clock::Instant sent = Clock::Now();
    const auto call = Api::Swagger::VersionApi().ApiV1VersionGetYield();
    robot->WaitUntil("the reply", [&call] { return call->CallSucceeded(); });
    // The reply is held back for 300 real milliseconds, but the app's clock moves by a single
    // frame.
    EXPECT_EQ(Clock::ToSeconds(Clock::Now() - sent), Pacer::FrameSeconds);
}

}
}
