/*
 * Lays out the result, vision test and pattern completion screens in windows of six sizes and
 * measures what a participant would see. One fixture opens the window at the size under test and
 * offers helpers that turn scene objects into rectangles. Two aliases of it form suites of their
 * own, so that each is instantiated with the sizes separately. The tests fill a screen, let it
 * settle and then compare rectangles, with limits given as shares of the window rather than in
 * fixed lengths.
 */
#include "host/app/Screen.h"
#include "host/values/Texture.h"
#include "screens/exercise/information/ResultsScreenPercentageLayout.h"
#include "screens/exercise/paradigms/PatternCompletionLayout.h"
#include "screens/exercise/paradigms/VisionTestLayout.h"
#include "support/kit/KitTest.h"

namespace Quorvane::Veltaro {
namespace {

/// Phones and tablets on their side, and laptop windows; then a phone and a tablet upright.
const std::vector<QSize> Sizes{{915, 412}, {1280, 720}, {1366, 768}, {1280, 800}, {412, 915}, {800, 1280}};

QString SizeName(QSize size)
{
    return Format("{0}x{1}", size.width(), size.height());
}

// The test framework takes letters, digits and underscores in these names and needs them unique,
// which "915x412" satisfies as long as no size is listed twice.
std::string NameOf(const testing::TestParamInfo<QSize>& size)
{
    return SizeName(size.param).toStdString();
}

class ExerciseScreenSizesTest : public KitTest, public testing::WithParamInterface<QSize> {
protected:
    // The parameter is already set when the fixture is constructed, so the window has its size
    // before a screen is shown.
    ExerciseScreenSizesTest()
        : KitTest(GetParam())
    {
    }

    // Tells how the window started. A test that resizes must look at the new size instead.
    bool IsLandscape() const { return GetParam().width() > GetParam().height(); }

    // Corners 0 and 2 lie diagonally opposite each other, which is enough to span an upright
    // rectangle.
    static Rect RectOf(const SceneObject* object)
    {
        const auto corners = object->WorldCorners();
        return Rect::FromCorners(corners[0], corners[2]);
    }

    /// Filled, so that the screenshots show it.
    static TexturePtr Picture(int width, int height)
    {
        QImage pixels(width, height, QImage::Format_RGB32);
        pixels.fill(Qt::darkCyan);
        return std::make_shared<Texture>(pixels);
    }

    // The comparisons are strict, so rectangles that merely share an edge do not overlap: for
    // spans of 0 to 10 and 10 to 20, 10 < 10 is false.
    static bool Overlap(const Rect& a, const Rect& b)
    {
        return a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y && b.Min().y < a.Max().y;
    }
};

using ResultScreenSizesTest = ExerciseScreenSizesTest;

TEST_P(ResultScreenSizesTest, TheResultItsExplanationAndContinueFitTheWindow)
{
    const auto screen = ShowScreen<ResultsScreenPercentageLayout>();
    screen->SetResultsHeaderText("results_screen_percentage_header");
    // The share runs from 0 to 1, so 0.5 has to appear as "50%" below.
    screen->SetResultInPercent(0.5f, "results_screen_info_box_text");
    screen->SetContinueButtonText("btn_continue");
    screen->AddText("results_screen_result_text");
    int continued = 0;
    screen->ContinueButton()->AddCustomEvent(screen, [&] { ++continued; });
    Settle();
    Screenshot(Format("result-{0}", SizeName(GetParam())));

    for (const char* text : {"Your result", "50%", "of your answers were right",
             "Some differences were hard to see. Two short questions help us understand why.", "Continue"}) {
        EXPECT_TRUE(IsInFullView(FindText(text))) << text;
    }
    EXPECT_TRUE(IsInFullView(screen->ContinueButton()->Object()));
    Click(screen->ContinueButton());
    EXPECT_EQ(continued, 1);
}

// `Sizes` is read while the program starts, so it must be defined above this line in the same
// file.
INSTANTIATE_TEST_SUITE_P(Sizes, ResultScreenSizesTest, testing::ValuesIn(Sizes), NameOf);

using TrialScreenSizesTest = ExerciseScreenSizesTest;

TEST_P(TrialScreenSizesTest, TheVisionTestsPicturesStandSideBySideInLandscapeAndTakeTheRoom)
{
    const auto screen = ShowScreen<VisionTestLayout>();
    screen->TopPicture().Show(Picture(600, 400));
    screen->BottomPicture().Show(Picture(600, 400));

    // Also once the screen has turned during the trial.
    for (const QSize size : {GetParam(), GetParam().transposed()}) {
        SCOPED_TRACE(SizeName(size).toStdString());
        // The same screen is kept through the turn, so the second round tests a new layout of an
        // open page, not a fresh one.
        Resize(size);
        Settle();
        Screenshot("vision-" + SizeName(size));

        const SceneObject* first = screen->TopPicture().Image()->Object();
        const SceneObject* second = screen->BottomPicture().Image()->Object();
        const Rect a = RectOf(first);
        const Rect b = RectOf(second);
        EXPECT_TRUE(IsInFullView(first));
        EXPECT_TRUE(IsInFullView(second));
        EXPECT_TRUE(IsInFullView(screen->SameButton()->Object()));
        // The pictures are 600 by 400, so a ratio of 1.5 means that neither was stretched or
        // squeezed.
        EXPECT_NEAR(a.size.x / a.size.y, 1.5f, 0.02f);
        EXPECT_NEAR(a.size.x, b.size.x, 1);
        // World points run upwards.
        const bool landscape = size.width() > size.height();
        // Measured from the first picture to the second: rightwards in landscape, downwards when
        // upright. If they changed places, the gap would turn negative.
        const float gap = landscape ? b.Min().x - a.Max().x : a.Min().y - b.Max().y;
        EXPECT_GT(gap, 0) << "They do not overlap, and keep their order.";
        EXPECT_LT(gap, 0.05f * Screen::Size().x) << "They stand close together.";
        // Upright each is nearly as wide as the page; on its side, half as high as the window or more.
        if (landscape)
            EXPECT_GE(a.size.y, 0.45f * Screen::Size().y);
        else
            EXPECT_GE(a.size.x, 0.8f * Screen::Size().x);
    }
}

TEST_P(TrialScreenSizesTest, PatternCompletionsRoomTakesTheRoomBesideItsObjects)
{
    const auto screen = ShowScreen<PatternCompletionLayout>();
    screen->Picture().Show(Picture(800, 600));
    Settle();
    // Taken by value before the objects appear, because the same image is measured again
    // afterwards.
    const Rect memorized = RectOf(screen->Picture().Image()->Object());

    screen->Layout()->GetContent("Objects")->SetVisible(true);
    Settle();
    Screenshot(Format("completion-{0}", SizeName(GetParam())));
    const SceneObject* room = screen->Picture().Image()->Object();
    EXPECT_TRUE(IsInFullView(room));
    EXPECT_EQ(RectOf(room).position, memorized.position) << "The room stays where it is when the objects come.";
    EXPECT_EQ(RectOf(room).size, memorized.size);
    for (PatternCompletionAnswer object :
        {PatternCompletionAnswer::ObjectA, PatternCompletionAnswer::ObjectB, PatternCompletionAnswer::ObjectC}) {
        const SceneObject* toggle = screen->ToggleOf(object)->Object();
        EXPECT_TRUE(IsInFullView(toggle));
        EXPECT_FALSE(Overlap(RectOf(toggle), RectOf(room)));
    }
    // In a window of 915 by 412 the room must be at least 226.6 high, and in one of 412 by 915 at
    // least 274.5.
    EXPECT_GE(RectOf(room).size.y, (IsLandscape() ? 0.55f : 0.3f) * Screen::Size().y);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TrialScreenSizesTest, testing::ValuesIn(Sizes), NameOf);

}
}
