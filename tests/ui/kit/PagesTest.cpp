/*
 * Builds pages and panels from texts, buttons and gaps, then uses them as a user would: clicking,
 * dragging, going back, changing the window. Screens animate, so the tests settle or advance time
 * before they read positions, visible texts or the scroll position. Several tests hold a page by a
 * weak pointer to see who keeps it alive, since a shown screen can outlive the pointer its creator
 * had. Counters and event lists tell which callbacks ran, and how often.
 */
#include "app/localization/Loca.h"
#include "app/text/Emojis.h"
#include "host/controls/ScrollRect.h"
#include "host/controls/Selectable.h"
#include "support/kit/KitTest.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/input/SlideController.h"
#include "ui/kit/pages/ContainerWithCloseLayout.h"
#include "ui/kit/pages/ContentPageLayout.h"
#include "ui/kit/pages/FullScreenContentPageLayout.h"
#include "ui/kit/pages/SlideUpPanelLayout.h"
#include "ui/kit/pages/SmartOverlayHeader.h"

namespace Quorvane::Veltaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The text ends in a space so that copies join into running sentences; the number of copies
// decides whether a page fits its window or has to scroll.
const QString Prose =
    "Please find a quiet place and put on your glasses if you need them. The task takes ten minutes. ";

using PagesTest = KitTest;

TEST_F(PagesTest, GoingBackRestoresAPageThatItsCreatorDropped)
{
    int clicks = 0;
    auto first = ShowScreen<ContentPageLayout>();
    first->AddHeader("btn_yes")->SetValueOverride("Color", "#FF0000");
    first->AddButton("Count", [&clicks] { ++clicks; });
    const ContentDataPtr locked = first->AddButton("Locked", [&clicks] { clicks += 100; });
    locked->SetInteractible(false);
    EXPECT_FALSE(first->BackButton()->IsVisible());
    // The exchange leaves the test without a share in the page, so from here on the app alone
    // keeps it alive for the way back.
    const std::weak_ptr firstLife = std::exchange(first, nullptr);
    Settle();

    const std::weak_ptr secondLife = ShowScreen<ContentPageLayout>();
    Settle();
    // The second page is empty, so any text found here would belong to the first one still being
    // shown.
    EXPECT_THAT(ShownTexts(), testing::IsEmpty());
    // The language changes while the first page is out of sight. Its header must come back as
    // "Ja", in the new language, and still carry the red that was set on it earlier.
    Loca::SetCurrentLanguageCode("de-DE");
    Click(secondLife.lock()->BackButton());

    EXPECT_TRUE(secondLife.expired());
    ASSERT_THAT(ShownTexts(), ElementsAre("Ja", "Count", "Locked"));
    EXPECT_EQ(FindText("Ja")->GetComponent<Graphic>()->GetColor(), Color(1, 0, 0));
    EXPECT_FALSE(locked->FindComponent<Selectable>()->IsInteractable());
    // The locked button would add 100, so a sum of 1 proves both that "Count" kept its callback
    // and that "Locked" stayed locked through the return.
    Click("Count");
    Click("Locked");
    EXPECT_EQ(clicks, 1);

    // With its place in the history cleared, the first page has nothing left to hold it once
    // another page is shown.
    LayoutManager::ClearNavigationHistory(false, "ForegroundLayout");
    ShowScreen<ContentPageLayout>();
    Settle();
    EXPECT_TRUE(firstLife.expired());
    ExpectCleanLog();
}

// A page that fades in over another takes presses once it reads as the page in front, while its transition still runs.
TEST_F(PagesTest, APageTakesPressesFromWhenItReadsAsThePageInFront)
{
    int clicks = 0;
    const ContentDataPtr button = ShowScreen<ContentPageLayout>()->AddButton("Go", [&clicks] { ++clicks; });
    // This early tap is dropped, and exactly one log line says so. Taking that line out of the log
    // also keeps it from being counted later.
    Advance(0.3);
    Tap(button->Object());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(TakeLog(LogType::Log).filter("goes nowhere").size(), 1);
    Advance(0.15);
    // The layer must still report its input as blocked here; otherwise the second tap would only
    // show that buttons work after the transition.
    ASSERT_TRUE(LayoutManager::GetLayer("ForegroundLayout")->IsInputBlocked());
    Tap(button->Object());
    EXPECT_EQ(clicks, 1);
}

TEST_F(PagesTest, ADragThatStartsOnAButtonScrollsAndDoesNotClick)
{
    int clicks = 0;
    const auto page = ShowScreen<ContentPageLayout>();
    // Text above and below the button makes the page long enough to move by 300 and puts the
    // button where a drag can begin on it.
    page->AddText(Prose.repeated(2));
    const ContentDataPtr button = page->AddButton("Go", [&clicks] { ++clicks; });
    page->AddText(Prose.repeated(10));
    Settle();

    const Vector2 before = CenterOf(button->Object());
    Drag(button->Object(), {0, 300});
    // The button follows the drag upwards. The wide tolerance of 60 leaves room for the part of a
    // drag that does not scroll, while a page that stood still would miss by 300.
    EXPECT_NEAR(CenterOf(button->Object()).y, before.y + 300, 60);
    EXPECT_EQ(clicks, 0);
    page->ScrollToTop();
    EXPECT_NEAR(CenterOf(button->Object()).y, before.y, 1);
}

TEST_F(PagesTest, LongTextScrollsVisiblyAndLeavesTheBottomButtonsInReach)
{
    ShowScreen<ContentPageLayout>();
    const auto page = ShowScreen<ContentPageLayout>(PageButtons{.hasCloseButton = true, .hasOptionsButton = true});
    page->AddHeader("Before you begin");
    page->AddText(Prose);
    const ContentDataPtr later = page->AddButtonToBottom("Remind me later", {}, ButtonStyle::Secondary);
    const ContentDataPtr start = page->AddButtonToBottom("Start", {});
    Settle();
    const SceneObject* bar = page->MainContainer()->Object()->Find("Scrollbar");
    // One copy of the text fits at each size, so the bar has to stay hidden until the long text is
    // added below.
    AtEachSize("page", [&] { EXPECT_FALSE(bar->IsActiveSelf()); });

    // Six joined copies of a ten-letter word make 60 letters without a space, a header that cannot
    // be wrapped between words.
    page->AddSecondaryHeader(QString("Gedächtnis").repeated(6));
    page->AddText(Prose.repeated(20));
    page->BottomContainer()->SetValueOverride("BackgroundVisibility", true);
    // The text may scroll out of sight, but both bottom buttons must remain in full view, whatever
    // the size of the window.
    const auto buttonsInReach = [&] {
        EXPECT_TRUE(bar->IsActiveSelf());
        EXPECT_TRUE(IsInFullView(later->Object()) && IsInFullView(start->Object()));
    };
    AtEachSize("page-long", buttonsInReach);
    AtEachWindowSize("page-long", buttonsInReach);
    ExpectCleanLog();
}

TEST_F(PagesTest, GapsGiveWayOnlyWhereThatLetsTheWholePageShow)
{
    const struct {
        int sentences;
        bool givesWay;
    } cases[] = {{4, true}, {8, false}};
    for (const auto& [sentences, givesWay] : cases) {
        SCOPED_TRACE(sentences);
        const auto page = ShowScreen<ContentPageLayout>();
        const ContentDataPtr gap = page->AddDoubleBigSpace();
        page->AddDoubleBigSpace();
        page->AddHeader("Before you begin");
        const ContentDataPtr text = page->AddText(Prose.repeated(sentences));
        page->AddDoubleBigSpace();
        page->AddButtonToBottom("Start", {});
        const SceneObject* bar = page->MainContainer()->Object()->Find("Scrollbar");
        Settle();
        // The height is taken while the long text is in place, to be compared below with the
        // height the same gap has when there is room.
        const float height = gap->Object()->Size().y;
        EXPECT_EQ(IsInFullView(text->Object()), givesWay);
        EXPECT_NE(bar->IsActiveSelf(), givesWay) << "Only a page that scrolls shows its bar.";

        // Where there is room again, the gaps take their whole height.
        text->SetValueOverride("Text", Prose);
        Settle();
        EXPECT_FALSE(bar->IsActiveSelf());
        const float whole = gap->Object()->Size().y;
        EXPECT_GT(whole, 100);
        // With four copies the gap must have been smaller than its whole height, with eight the
        // same. The half unit of slack keeps rounding from counting as giving way.
        EXPECT_EQ(height < whole - 0.5f, givesWay);
    }
}

TEST_F(PagesTest, BuildersMakeTheirContents)
{
    int clicks = 0;
    const auto page = ShowScreen<ContentPageLayout>();
    page->AddHeaderWithButton("Log in :info_icon:", [&clicks] { ++clicks; });
    page->AddSecondaryText("Choose what applies to you.");
    // A space of 60 leaves the template's height without an override, while another height is
    // written as it is given; -120 stays negative and is not clamped to 0.
    EXPECT_FALSE(page->AddSpace(60)->GetValueOverride("Height"));
    EXPECT_EQ(page->AddSpace(-120)->GetValueTypeOverride("Height", 0.f), -120);
    const ContentDataPtr chosen = page->AddButton("Chosen", {}, ButtonStyle::Secondary, true, Emoji::Star);
    page->AddButton("Not yet", {}, ButtonStyle::Secondary)->SetInteractible(false);
    page->AddButton("Delete account", {}, ButtonStyle::SecondaryDangerous);
    page->AddButton("Continue", {})->SetInteractible(false);
    page->AddSeparator(QString("Contact"));
    page->AddContactEntry("btn_no", "anna@example.org")->SetValueOverride("HasDividerBottom", true);
    // A style outside the known ones must throw and not quietly yield a button in some default
    // look.
    EXPECT_THROW(page->AddButton("Odd", {}, ButtonStyle{3}), NotImplementedException);
    AtEachSize("contents");

    EXPECT_EQ(chosen->GetValueTypeOverride("Icon", QString()), Emojis::Get(Emoji::Star));
    Click("Log in");
    EXPECT_EQ(clicks, 1);
    Loca::SetCurrentLanguageCode("de-DE");
    page->ReTranslateAll();
    EXPECT_THAT(ShownTexts(), Contains("No"));
    ExpectCleanLog();
}

TEST_F(PagesTest, AScreenIsShownOnceAndComesBackOnlyWhenForced)
{
    // The page is made without ShowScreen so that the test itself decides when it is created;
    // content can be added before that, and nothing shows yet.
    const auto page = std::make_shared<ContainerWithCloseLayout>();
    page->AddText("Hello");
    EXPECT_THAT(ShownTexts(), testing::IsEmpty());
    page->Create();
    // The layout still exists, so even a forced call is skipped, with a single warning.
    page->Create(true);
    EXPECT_THAT(TakeLog(LogType::Warning),
        ElementsAre(testing::Property(&QString::toStdString, HasSubstr("Creation skipped"))));

    page->Close();
    // Once closed, a screen ignores a plain Create; it takes the forced call below to bring it
    // back, with the text it was given at the start.
    page->Create();
    Frames();
    EXPECT_THAT(ShownTexts(), testing::IsEmpty());
    page->Create(true);
    // Closing and forcing again without a frame in between must leave the new layout in the scene:
    // the close may not carry over to it.
    page->Close();
    page->Create(true);
    Frames();
    EXPECT_THAT(ShownTexts(), ElementsAre("Hello"));
    EXPECT_TRUE(page->Layout()->IsInScene());
}

TEST_F(PagesTest, AFadedContainerTakesNoClicks)
{
    int clicks = 0;
    const auto page = ShowScreen<ContainerWithCloseLayout>();
    page->AddButton("Go", [&clicks] { ++clicks; });
    page->SetAlpha(0.5f, false);
    // This click falls on the half faded container and is lost. The click after full alpha is
    // restored counts, which makes the sum 1.
    Click("Go");
    page->SetAlpha(1, true);
    Click("Go");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PagesTest, ADependentPanelClosesWhenItsPageFadesOut)
{
    const auto page = ShowScreen<ContentPageLayout>();
    // The second panel takes the place of this one. The weak pointer shows below that the replaced
    // panel is really released and not just hidden.
    const std::weak_ptr replaced = ShowScreen<SlideUpPanelLayout>("SlideUpPanel", "SlideOverlay");
    const auto panel = ShowScreen<SlideUpPanelLayout>("SlideUpPanel", "SlideOverlay");
    panel->AddText(Prose);
    panel->AddContactEntry("Phone", "+49 30 123456");
    page->AddDependendLayout(*panel);
    // A page that is made dependent on itself must still close once, without calling itself
    // endlessly.
    page->AddDependendLayout(*page);
    AtEachSize("panel");
    AtEachWindowSize("panel");
    EXPECT_TRUE(replaced.expired());

    const auto next = ShowScreen<ContentPageLayout>();
    // Checked before anything settles: the panel closes as soon as the next page is shown, not at
    // the end of the fade.
    EXPECT_TRUE(panel->Layout()->IsClosed());
    Settle();
    EXPECT_TRUE(next->Layout()->IsInScene());
}

TEST_F(PagesTest, APulledUpPanelScrollsWhatItHoldsBeforeADragMovesIt)
{
    const auto panel = ShowScreen<SlideUpPanelLayout>("SlideUpPanel", "SlideOverlay");
    panel->AddText(Prose.repeated(6));
    panel->AddContactEntry("Phone", "+49 30 123456");
    Settle();
    const SceneObject* sheet = panel->Layout()->Object()->Find("Panel");
    const auto* view = panel->Layout()->FindComponent<ScrollRect>();
    const auto height = [sheet] { return CenterOf(sheet).y; };
    // The drag starts on the scrolled content, where panel and scroll view could both claim it.
    // The second that follows lets motion end before positions are read.
    const auto drag = [this, view](float by) {
        Drag(view->Viewport(), {0, by});
        Advance(1);
    };

    // Folded, the little that shows of it is a grip: a drag over it moves the panel and scrolls nothing.
    const float folded = height();
    Drag({360, 60}, {360, 160});
    EXPECT_NEAR(height(), folded + 100, 10);
    // A scroll position of 1 is the start of the content, so the drag of 100 went to the panel
    // alone.
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1);
    Tap(CenterOf(panel->Layout()->FindComponent<SlideHandle>()->Object()));
    Advance(1);
    const float raised = height();
    ASSERT_GT(raised, folded + 500);

    drag(200);
    EXPECT_LT(view->VerticalNormalizedPosition(), 0.95f);
    // Dragging down by 400 is more than the content was scrolled by, yet the panel stays where it
    // is: a drag that began by scrolling does not pass to the panel halfway.
    drag(-400);
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1) << "the drag down brought the start back";
    EXPECT_EQ(height(), raised);
    // Only a new drag that begins with the content at its start moves the panel, here by the full
    // 300.
    drag(-300);
    EXPECT_NEAR(height(), raised - 300, 10) << "at the start a drag down moves the panel";
}

TEST_F(PagesTest, TheTitleBarSlidesInWithScrollingAndReportsIt)
{
    ShowScreen<ContentPageLayout>();
    const auto page = ShowScreen<FullScreenContentPageLayout>();
    page->AddStandardHeader("Frequently asked questions");
    page->AddText(Prose.repeated(12));
    page->SetOverlayScrolling(0.1f, 0.3f);
    AtEachSize("full-screen");
    AtEachWindowSize("full-screen");

    QStringList events;
    auto* bar = page->OverlayHeader()->FindComponent<SmartOverlayHeader>();
    bar->RegisterAppearingEvent(0.5f, [&events] { events += "in"; });
    bar->RegisterDisappearingEvent(0.5f, [&events] { events += "out"; });
    // Scrolls by a share of the 1280 units of the view, so 0.2 is a drag of 256, then waits for
    // the bar's own motion before looking at it.
    const auto showsAfterScrolling = [&](float viewportHeights) {
        Drag({360, 600}, {360, 600 + viewportHeights * 1280});
        Advance(0.5);
        return IsInFullView(bar->Object());
    };
    EXPECT_FALSE(showsAfterScrolling(0.2f));
    EXPECT_TRUE(showsAfterScrolling(0.3f));
    AtEachSize("full-screen-scrolled");
    page->ScrollToTop();
    EXPECT_TRUE(showsAfterScrolling(0.45f));
    // From 0.45 back by 0.25 leaves the page at about 0.2, where the bar was still hidden on the
    // way down. Going back it stays, so the place alone does not decide whether it shows.
    EXPECT_TRUE(showsAfterScrolling(-0.25f));
    // Earlier scrolling has reported events too; from here one way out and one way in must give
    // exactly one of each.
    events.clear();
    EXPECT_FALSE(showsAfterScrolling(-0.3f));
    EXPECT_TRUE(showsAfterScrolling(0.45f));
    EXPECT_THAT(events, ElementsAre("out", "in"));

    // Nine times five letters and "final" make 50 characters, which are shown whole. With one more
    // the title is cut back by whole words: 44 characters up to the ninth "word", then three dots.
    const QString fifty = QString("word ").repeated(9) + "final";
    page->SetOverlayHeader(fifty);
    EXPECT_THAT(ShownTexts(), Contains(fifty));
    page->SetOverlayHeader(fifty + "s");
    EXPECT_THAT(ShownTexts(), Contains(fifty.chopped(6) + "..."));
}

TEST_F(PagesTest, TheFirstPageIsSeenWholeInEachWindowUprightAndOnItsSide)
{
    const LayoutDataPtr page = LayoutManager::Create("InfoWithOptions", "ForegroundLayout");
    page->GetContent("LanguageButton")->SetValueOverride("Text", Emojis::InsertEmojis(":de-DE:"));
    page->GetContent("ContinueButton")->SetValueOverride("Text", "Beginnen");
    page->AddContent("MainContainer", "Header")->SetValueOverride("Text", Emojis::Get(Emoji::HandWaving));
    page->AddContent("MainContainer", "Header")->SetValueOverride("Text", "Willkommen bei Veltaro");
    page->AddContent("MainContainer", "TextAutoHeight")
        ->SetValueOverride("Text",
            "Mit kurzen Aufgaben zu Gedächtnis und Aufmerksamkeit helfen Sie der Forschung "
            "von zu Hause aus.");
    // Each content is checked by its key, so a failure names the part that was cut off, and the
    // hidden bar proves that the page did not get by through scrolling.
    AtEachWindowSize("first-page", [&] {
        for (const auto& [key, content] : page->Contents())
            EXPECT_TRUE(IsInFullView(content->Object())) << key.toStdString();
        EXPECT_FALSE(page->Object()->Find("Scrollbar")->IsActiveSelf()) << "Nothing lies out of sight.";
    });
}

TEST_F(PagesTest, TheFirstPageHoldsAtEachSize)
{
    const LayoutDataPtr page = LayoutManager::Create("InfoWithOptions", "ForegroundLayout");
    page->GetContent("LanguageButton")->SetValueOverride("Text", Emojis::InsertEmojis(":en-US:"));
    page->GetContent("ContinueButton")->SetValueOverride("Text", "Begin");
    page->AddContent("MainContainer", "Header")->SetValueOverride("Text", Emojis::Get(Emoji::HandWaving));
    page->AddContent("MainContainer", "TextAutoHeight")->SetValueOverride("Text", Prose);
    const ContentDataPtr image = page->AddContent("MainContainer", "Image");
    QImage pixels(30, 10, QImage::Format_RGB32);
    pixels.fill(Qt::darkGreen);
    image->SetValueOverride("Texture", std::make_shared<Texture>(pixels));
    // The ratio matches the picture of 30 by 10 pixels; the image has to keep it at each size,
    // even when it shrinks to let the page fit.
    image->SetValueOverride("AspectRatio", 3);
    AtEachSize("first-page", [&] {
        for (const auto& [key, content] : page->Contents())
            EXPECT_TRUE(IsInFullView(content->Object())) << key.toStdString();
        EXPECT_TRUE(IsInFullView(image->Object()));
        EXPECT_NEAR(image->Object()->Size().x / image->Object()->Size().y, 3, 0.01);
    });
}

}
}
