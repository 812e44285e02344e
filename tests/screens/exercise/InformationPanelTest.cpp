#include "screens/exercise/information/InformationPanelLayout.h"
#include "support/kit/KitTest.h"

namespace Quorvane::Veltaro {
namespace {

using testing::ElementsAre;

class InformationPanelTest : public KitTest {
protected:
    void Show(const InformationStep& step)
    {
        panel->ShowStep(step, [this] { ++continued; });
        Settle();
        Frames(2);
    }

    void Continue()
    {
        Click(panel->ContinueButton());
        Frames(2);
    }

    float AlphaOf(size_t index) const
    {
        return panel->MainContainer()->Contents().at(index)->GetValueTypeOverride("Alpha", 1.0f);
    }

    const std::shared_ptr<InformationPanelLayout> panel = ShowScreen<InformationPanelLayout>();
    int continued = 0;
};

TEST_F(InformationPanelTest, PagesFollowOneAnotherAndTheLastContinuesOnce)
{
    InformationStep step("Title", "A ~ %count% times ~ C", "Begin");
    step.AddPlaceholder("%count%", "3");
    Show(step);
    EXPECT_THAT(ShownTexts(), ElementsAre("Title", "A", "Begin"));

    Continue();
    EXPECT_THAT(ShownTexts(), ElementsAre("Title", "A", "3 times", "Begin"));
    EXPECT_EQ(AlphaOf(1), InformationPanelLayout::INACTIVE_ALPHA);
    EXPECT_EQ(AlphaOf(3), 1);

    Continue();
    EXPECT_EQ(continued, 0);
    Continue();
    Continue();
    EXPECT_EQ(continued, 1);
}

TEST_F(InformationPanelTest, AStepWithoutPartsCanBeContinued)
{
    Show(InformationStep(DummyInformationStepModel()));
    Click("Continue");
    EXPECT_EQ(continued, 1);
}

TEST_F(InformationPanelTest, ANewPageBeginsAtTheTopAlsoAfterTheHistoryWasCleared)
{
    const QString text = QString("Many words to read. ").repeated(60);
    Show(InformationStep("First", text, {}));
    const float top = CenterOf(FindText("First")).y;

    Continue();
    Show(InformationStep("Second", text, {}));
    EXPECT_NEAR(CenterOf(FindText("Second")).y, top, 1);

    Continue();
    panel->MainContainer()->Clear();
    Show(InformationStep("Third", text, {}));
    EXPECT_NEAR(CenterOf(FindText("Third")).y, top, 1);
}

}
}
