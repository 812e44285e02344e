#include "screens/exercise/information/ResultsScreenPercentageLayout.h"
#include "support/kit/KitTest.h"

namespace Quorvane::Veltaro {
namespace {

/// Phones and tablets on their side, and laptop windows; then a phone and a tablet upright.
const std::vector<QSize> Sizes{{915, 412}, {1280, 720}, {1366, 768}, {1280, 800}, {412, 915}, {800, 1280}};

QString SizeName(QSize size)
{
    return Format("{0}x{1}", size.width(), size.height());
}

std::string NameOf(const testing::TestParamInfo<QSize>& size)
{
    return SizeName(size.param).toStdString();
}

class ExerciseScreenSizesTest : public KitTest, public testing::WithParamInterface<QSize> {
protected:
    ExerciseScreenSizesTest()
        : KitTest(GetParam())
    {
    }
};

using ResultScreenSizesTest = ExerciseScreenSizesTest;

TEST_P(ResultScreenSizesTest, TheResultItsExplanationAndContinueFitTheWindow)
{
    const auto screen = ShowScreen<ResultsScreenPercentageLayout>();
    screen->SetResultsHeaderText("results_screen_percentage_header");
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

INSTANTIATE_TEST_SUITE_P(Sizes, ResultScreenSizesTest, testing::ValuesIn(Sizes), NameOf);

}
}
