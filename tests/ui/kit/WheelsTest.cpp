/*
 * Drives a time picker made of scroll wheels, and then two scroll and layout helpers, with
 * simulated touches and frames. Open puts a fresh picker on the page and gathers its wheels, so it
 * has to run before ComeToRest, Pick or Rows, which work on what it stored. The picker tests drag,
 * fling or tap, wait for the wheels to stop, and check the time and, in some cases, the reports
 * gathered in states. The helper tests build small inline templates instead and check positions
 * and sizes after a change.
 */
#include "app/localization/Loca.h"
#include "devtools/pickers/PickerTaps.h"
#include "support/InlineTemplate.h"
#include "support/kit/KitTest.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/framework/templates/Content.h"
#include "ui/kit/pages/ContentPageLayout.h"

namespace Quorvane::Veltaro {
namespace {

using testing::ElementsAre;

class WheelsTest : public KitTest {
protected:
    // Clearing the container first lets a test call this more than once, as the one that loops
    // over two languages does. The language is set before the content is created.
    void Open(const char* language, int minuteInterval = 1)
    {
        Loca::SetCurrentLanguageCode(language);
        page->MainContainer()->Clear();
        // As on a question's page, it is hidden while it is set up.
        content = LayoutManager::Factory().GetContentData("TimePicker");
        content->SetVisible(false);
        page->MainContainer()->AddContent(content);
        picker = content->FindComponent<ScrollTimePicker>();
        picker->setProperty("minuteIntervall", minuteInterval);
        picker->SelectionStateChanged().Connect(page, [this](bool complete) { states.push_back(complete); });
        picker->Initialize();
        content->SetVisible(true);
        Settle();
        wheels = content->Object()->GetComponentsInChildren<ScrollPicker>();
        // The handler is connected before Initialize, so reports from the setup land in states
        // too. Dropping them here leaves a test with just those that its own touches cause.
        states.clear();
    }

    void ComeToRest()
    {
        // The cap ends the wait for a wheel that does not stop within 600 frames. The checks that
        // follow then show whether a time was reached.
        for (int frames = 0; frames < 600 && !PickerTaps::IsReady(*picker); ++frames)
            Frames();
        ASSERT_TRUE(picker->HasSelectionTime());
        for (const ScrollPicker* wheel : wheels)
            EXPECT_NEAR(CenterOf(wheel->Selection()->Item->Object()).y, CenterOf(wheel->Viewport()).y, 1);
    }

    void Pick(TimeSpan time)
    {
        // Next gives the object to tap on the way to the time, and null ends the loop. Up to 30
        // taps are allowed; needing one more fails the test.
        for (int taps = 0; const SceneObject* next = PickerTaps::Next(*picker, time); ++taps) {
            ASSERT_LT(taps, 30);
            Tap(next);
            // A fatal assertion leaves just the function it stands in. Without this wrapper Pick
            // would go on tapping after ComeToRest had failed.
            ASSERT_NO_FATAL_FAILURE(ComeToRest());
        }
    }

    Vector2 Rows(float count) const
    {
        // Measures in rows of the first wheel, so distances follow the item height. A positive
        // count points up, towards earlier items.
        return {0, count * wheels[0]->Content()->CurrentItem()->Item->Object()->Size().y};
    }

    const std::shared_ptr<ContentPageLayout> page = ShowScreen<ContentPageLayout>();
    ContentDataPtr content;
    // Points into content and is replaced by the next Open, as are the wheels.
    ScrollTimePicker* picker = nullptr;
    std::vector<ScrollPicker*> wheels;
    std::vector<bool> states;
};

TEST_F(WheelsTest, ADraggedWheelSettlesOnItsMiddleItem)
{
    Open("de-DE");
    EXPECT_EQ(picker->ToString(), "12:30");
    Drag(wheels[0]->Object(), Rows(3.7f));
    // The drag has moved the wheel, but the text keeps the old time until the wheel rests.
    EXPECT_EQ(picker->ToString(), "12:30");
    ComeToRest();
    EXPECT_EQ(picker->SelectedTime(), TimeSpan(15, 30, 0));
    EXPECT_THAT(states, ElementsAre(false, true));
    ExpectCleanLog();
}

TEST_F(WheelsTest, AFlungWheelGoesRoundAndAShortOneStopsAtItsEnd)
{
    Open("en-US", 15);
    for (const float rows : {6.0f, -6.0f}) {
        // With 6 rows the finger goes from 2 rows below the centre to 6 above it, with -6 the
        // other way round. The first flings push the short third wheel to its last item, the
        // second ones back to its first.
        for (const ScrollPicker* wheel : wheels)
            Fling(CenterOf(wheel->Object()) - Rows(rows / 3), CenterOf(wheel->Object()) + Rows(rows));
        ComeToRest();
        EXPECT_EQ(wheels[2]->Selection()->Id, rows > 0 ? "pm" : "am");
        EXPECT_EQ(picker->SelectedTime().Minutes() % 15, 0);
        for (const ScrollPicker* wheel : {wheels[0], wheels[1]}) {
            const auto& rowsOfWheel = wheel->Content()->Object()->Children();
            // A wheel that goes round has rows left on both sides wherever it stops, so neither
            // its first nor its last row is in full view.
            EXPECT_FALSE(IsInFullView(rowsOfWheel.front()) || IsInFullView(rowsOfWheel.back()));
        }
    }
}

TEST_F(WheelsTest, ATapOnANeighbourWithdrawsTheTimeUntilTheWheelIsThere)
{
    Open("de-DE");
    // Two rows above the selected minute 30 lies 28. The tap reports false at once, and the new
    // time counts after the wheel has come to rest.
    Tap(CenterOf(wheels[1]->Object()) + Rows(2));
    EXPECT_THAT(states, ElementsAre(false));
    ComeToRest();
    EXPECT_EQ(picker->SelectedTime(), TimeSpan(12, 28, 0));
}

TEST_F(WheelsTest, TwelveHourWheelsGiveTheTimeOfDay)
{
    Open("en-US");
    // Covers the hours where the two clocks differ: 0 is shown as 12 AM, 12 stays 12 PM, and 13
    // becomes 1 PM.
    for (const auto& [time, text] : {std::pair(TimeSpan(0, 59, 0), "12:59 AM"), {TimeSpan(12, 0, 0), "12:00 PM"},
             {TimeSpan(13, 1, 0), "1:01 PM"}}) {
        Pick(time);
        EXPECT_EQ(picker->SelectedTime(), time);
        EXPECT_EQ(picker->ToString(), text);
    }
}

TEST_F(WheelsTest, TheTimeSurvivesHidingAndResizingAndIsAnnouncedAgain)
{
    for (const auto& [language, hours, minutes] :
        {std::tuple("en-US", "Hours", "Minutes"), {"de-DE", "Stunden", "Minuten"}}) {
        Open(language);
        content->SetValueOverride("HoursHeader", hours);
        content->SetValueOverride("MinutesHeader", minutes);
        page->AddButton("btn_ok", {});
        Pick({17, 33, 0});
        content->SetVisible(false);
        EXPECT_EQ(picker->SelectedTime(), TimeSpan(17, 33, 0));
        // Emptied before the content is shown again, so that a true found below must come from the
        // showing and not from Pick.
        states.clear();
        content->SetVisible(true);
        Frames(2);
        EXPECT_THAT(states, testing::Contains(true));

        const auto expectWhole = [this] {
            ComeToRest();
            EXPECT_EQ(picker->SelectedTime(), TimeSpan(17, 33, 0));
            EXPECT_TRUE(IsInFullView(FindText("OK")));
        };
        AtEachSize(Format("time-{0}", language), expectWhole);
        AtEachWindowSize(Format("time-{0}", language), expectWhole);
    }
}

using ScrollHelpersTest = KitTest;

TEST_F(ScrollHelpersTest, AGrowingContentKeepsItsDistanceFromTheHeldEnd)
{
    // The box shows 100 of 300, so at 0.5 there are 100 hidden above and 100 below. Growing to 500
    // hides 400: holding the top gives 1 - 100/400 = 0.75, holding the bottom 100/400 = 0.25.
    for (const auto& [end, expected] : {std::pair("Top", 0.75f), {"Bottom", 0.25f}}) {
        SceneObject* view = BuildBox({100, 100},
            QString(R"(
            ScrollRect { id: view; content: list; horizontal: false }
            SceneObject {
                id: list; anchorMax: "1,0"; sizeDelta: "0,300"
                ScrollRectPositionTracker { scroll: view; verticalAlignment: ScrollRectPositionTracker.%1 }
            })")
                .arg(end),
            "Veltaro.Kit");
        auto* scroll = view->GetComponent<ScrollRect>();
        scroll->SetVerticalNormalizedPosition(0.5f);
        Frames();
        scroll->Content()->SetSizeDelta({0, 500});
        EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), expected) << end;
    }
}

TEST_F(ScrollHelpersTest, AnObjectTakesTheSizeOfItsLargestChildUnlessItStretches)
{
    // The box stretches across the width, so that stays 720 although its children are 10 wide. Its
    // height follows the tallest active child: 70 at first, and 90 once the third is switched on.
    const SceneObject* box = BuildObject(R"(
        anchorMax: "1,0"
        MaxChildSizeFitter {}
        SceneObject { anchorMax: "0,0"; sizeDelta: "10,40" }
        SceneObject { anchorMax: "0,0"; sizeDelta: "10,70" }
        SceneObject { anchorMax: "0,0"; sizeDelta: "10,90"; active: false })",
        "Veltaro.Kit");
    Frames();
    EXPECT_EQ(box->Size(), Vector2(720, 70));
    box->Children()[2]->SetActive(true);
    Frames();
    EXPECT_EQ(box->Size(), Vector2(720, 90));
}

}
}
