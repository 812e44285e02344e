/*
 * Checks a date picker that leads from years to months to days, as far as those parts are asked
 * for. Open() puts a new picker on the one page, Pick() taps its way to a date, and Title(),
 * Cells() and Offered() read what the picker shows at that moment. Tapping the title goes back to
 * the larger scope. The clock is fixed in June 2026 because the years first shown depend on the
 * current date when no range decides them.
 */
#include "app/localization/Loca.h"
#include "devtools/pickers/PickerTaps.h"
#include "host/values/WallClock.h"
#include "support/kit/KitTest.h"
#include "ui/framework/templates/Content.h"
#include "ui/kit/pages/ContentPageLayout.h"

namespace Quorvane::Veltaro {
namespace {

using testing::Contains;
using testing::ElementsAre;

class DatePickerTest : public KitTest {
protected:
    DatePickerTest() { WallClock::Set(DateTimeOffset(DateTime(2026, 6, 10, 12), {})); }

    /// `parts` holds the letters of those that are asked for.
    void Open(const QString& parts = "ymd", const DateRange& range = {})
    {
        page->MainContainer()->Clear();
        picker = page->AddContent("DatePicker")->FindComponent<DatePicker>();
        picker->YearInfo.Pick = parts.contains('y');
        picker->MonthInfo.Pick = parts.contains('m');
        picker->DayInfo.Pick = parts.contains('d');
        picker->Range = range;
        picker->OnDateSelected().Connect(
            page, [this](DatePicker& it) { picked.emplace_back(it.Year(), it.Month(), it.Day()); });
        Settle();
    }

    void Pick(QDate date)
    {
        for (int taps = 0; const SceneObject* next = PickerTaps::Next(*picker, date); ++taps) {
            // Stops a search that does not arrive. ASSERT_LT leaves only this method, so the test
            // itself goes on.
            ASSERT_LT(taps, 20);
            Tap(next);
        }
    }

    QString Title() const { return picker->LargerScopeButton()->AccessibleName(); }
    const std::vector<DatePickerItem*>& Cells() const { return picker->CurrentPicker()->Items(); }

    // A part is a year, a month or a day, whichever the picker shows: 1 is January among the
    // months.
    std::vector<int> CellsWhere(const std::function<bool(const DatePickerItem&)>& condition) const
    {
        std::vector<int> parts;
        for (const DatePickerItem* cell : Cells()) {
            if (condition(*cell))
                parts.push_back(cell->DatePart());
        }
        return parts;
    }

    std::vector<int> Offered() const
    {
        // `template` is needed because the type of `cell` is deduced.
        return CellsWhere([](auto& cell) { return cell.Object()->template GetComponent<Button>()->IsInteractable(); });
    }

    // Members are initialised before the constructor's body runs, so the page comes up before the
    // clock is set. The picker is made later, in Open().
    const std::shared_ptr<ContentPageLayout> page = ShowScreen<ContentPageLayout>();
    DatePicker* picker = nullptr;
    // Collects over all pickers of a test; Open() does not empty it.
    std::vector<QDate> picked;
};

TEST_F(DatePickerTest, ADateIsPickedWithinItsRange)
{
    Open("ymd", {true, {2000, 3, 29, false}, true, {2002, 1, 2, true}});
    EXPECT_EQ(Title(), "1993 – 2002") << "the chunks end on the last year";
    EXPECT_THAT(Offered(), ElementsAre(2000, 2001, 2002));
    Click("2003");
    Click("2002");
    EXPECT_THAT(Offered(), ElementsAre(1));
    Click("Jan");
    // 1 January 2002 is a Tuesday, so the first row begins with Sunday, 30 December. Nothing after
    // the 2nd is offered.
    EXPECT_THAT(Offered(), ElementsAre(30, 31, 1, 2));

    Click("January 2002");
    Click("2002");
    Click("2000");
    Click("Mar");
    // There are 42 cells: 3 days of February, 31 of March and 8 of April. 29 February is shown
    // too, but it comes before the range.
    EXPECT_THAT(Offered(), ElementsAre(29, 30, 31, 1, 2, 3, 4, 5, 6, 7, 8));
    Click("28");
    EXPECT_THAT(picked, testing::IsEmpty());
    Click("30");
    EXPECT_THAT(picked, ElementsAre(QDate(2000, 3, 30)));
    EXPECT_EQ(picker->ToLongDateString(), "Thursday, March 30, 2000");
    ExpectCleanLog();
}

// A chunk from the last year on would offer one year among nine that cannot be chosen.
TEST_F(DatePickerTest, AYearOfBirthOpensOnYearsThatCanAllBeChosen)
{
    Open("y", {true, {1920, 1, 1, false}, true, {2010, 1, 1, true}});
    EXPECT_EQ(Title(), "2001 – 2010");
    EXPECT_THAT(Offered(), ElementsAre(2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010));
    picker->SetScopeEarlier();
    EXPECT_EQ(Title(), "1991 – 2000");
    Pick({1950, 1, 1});
    EXPECT_THAT(picked, ElementsAre(QDate(1950, 1, 1)));
}

TEST_F(DatePickerTest, ADayOfTheNextMonthTurnsThePageAndIsTheOnlyOneMarked)
{
    Open();
    Pick({1999, 12, 24});
    // December 1999 begins on a Wednesday, so the cells are 3 days of November, 31 of December and
    // 8 of January.
    Tap(Cells().back()->Object());
    EXPECT_EQ(picked.back(), QDate(2000, 1, 8));
    EXPECT_EQ(Title(), "January 2000");
    EXPECT_THAT(CellsWhere(&DatePickerItem::IsSelected), ElementsAre(8));
    Click("15");
    EXPECT_EQ(picked.back(), QDate(2000, 1, 15));
}

TEST_F(DatePickerTest, TurningPagesKeepsThePickedDateAndResetForgetsIt)
{
    Open();
    Pick({2023, 1, 31});
    Tap(picker->LaterButton()->Object());
    EXPECT_EQ(Title(), "February 2023");
    EXPECT_EQ(picker->ToLongDateString(), "Tuesday, January 31, 2023");

    Click("February 2023");
    picker->Reset();
    EXPECT_EQ(picker->PickedDate(), std::nullopt);
    // The title and 16 cells from 2020 to 2035, of which the last six lie beyond the decade.
    EXPECT_EQ(ShownTexts().size(), 1 + 16);
    EXPECT_THAT(CellsWhere([](auto& cell) { return !cell.IsInCurrentScope(); }),
        ElementsAre(2030, 2031, 2032, 2033, 2034, 2035));
}

TEST_F(DatePickerTest, OnlyThePartsThatAreAskedForAreShownAndWritten)
{
    // Without a year, February has 29 days, and without a month the days run to 31.
    const struct {
        const char* parts;
        const char* firstTitle;
        const char* lastTitle;
        const char* text;
    } cases[] = {
        {"md", "January – December", "February", "February 29"},
        {"ym", "2020 – 2029", "2024", "February 2024"},
        {"y", "2020 – 2029", "2020 – 2029", "2024"},
        {"m", "January – December", "January – December", "February"},
        {"d", "1 – 31", "1 – 31", "29"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.parts);
        Open(test.parts);
        EXPECT_EQ(Title(), test.firstTitle);
        Pick({2024, 2, 29});
        EXPECT_EQ(Title(), test.lastTitle);
        EXPECT_EQ(picker->ToLongDateString(), test.text);
        EXPECT_THAT(ShownTexts(), testing::Not(Contains("Mon")));
    }
    Open("");
    EXPECT_EQ(picker->ToLongDateString(), "?");
}

TEST_F(DatePickerTest, PagesNeverLeaveTheCalendarOrLoseTheLeapDay)
{
    Open("ymd", {.IsMaxEnabled = true, .Max{1, 1, 2, true}});
    // Nothing comes before year 1, so the picker stays where it is.
    picker->SetScopeEarlier();
    EXPECT_THAT(Offered(), ElementsAre(1));
    Pick({1, 1, 1});
    picker->SetScopeEarlier();
    EXPECT_THAT(Offered(), ElementsAre(1, 2));

    Open("md");
    Click("Dec");
    // Without a year the months form a ring: December, January, February.
    picker->SetScopeLater();
    picker->SetScopeLater();
    EXPECT_EQ(CellsWhere(&DatePickerItem::IsInCurrentScope).size(), 29u);
}

TEST_F(DatePickerTest, WeeksBeginOnTheFirstDayOfTheCulture)
{
    for (const auto& [language, weekday, firstCell] : {std::tuple("en-US", "Sun", 31), {"de-DE", "Mo", 1}}) {
        Loca::SetCurrentLanguageCode(language);
        Open("ymd", {.IsMaxEnabled = true, .Max{2026, 6, 25, true}});
        page->AddButton("btn_ok", {});
        const auto expectAllInView = [this] {
            EXPECT_TRUE(IsInFullView(Cells().back()->Object()));
            EXPECT_TRUE(IsInFullView(FindText("OK")));
        };
        AtEachSize(Format("years-{0}", language), expectAllInView);
        AtEachWindowSize(Format("years-{0}", language));
        Click("2026");
        AtEachSize(Format("months-{0}", language), expectAllInView);
        AtEachWindowSize(Format("months-{0}", language));
        Pick({2026, 6, 17});
        AtEachSize(Format("days-{0}", language), expectAllInView);
        AtEachWindowSize(Format("days-{0}", language));

        // Text 0 is the title. 1 June 2026 is a Monday, so a week that starts on Sunday begins
        // with 31 May.
        EXPECT_EQ(ShownTexts().at(1), weekday);
        EXPECT_EQ(Cells().size(), 42u);
        EXPECT_EQ(Cells().front()->DatePart(), firstCell);
    }
}

}
}
