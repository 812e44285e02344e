/*
 * Runs picture pairs through the real vision test screen. One test plays five steps in a row, each
 * with a different outcome, and then checks the observer's tally; its steps depend on each other,
 * as each begins where the last one ended. The other test checks through weak pointers that
 * closing the screen releases the textures it showed.
 */
#include "ParadigmTest.h"
#include "exercise/run/paradigms/VisionTestObserver.h"

namespace Quorvane::Veltaro {
namespace {

using testing::ElementsAre;

class VisionTestTest : public ParadigmTest {
protected:
    std::shared_ptr<VisionTestStep> AddStep(Mode mode, bool isSame)
    {
        const auto pair = std::make_shared<VisionTestStimulus>(9, "", "");
        pair->VersionA = MakeImage();
        pair->VersionB = MakeImage();
        // With isSame set the lower picture shows VersionA as well, and VersionB goes unused.
        return Add<VisionTestStep>(Api::VisionTestStepResponse(), mode,
            std::vector{StimulusData<VisionTestStimulus>{pair, {IsSameImageSetting{isSame}}}});
    }

    VisionTestObserver& observer = VisionTestObserver::Instance();
    const StimulusPicture& top = observer.Layout().TopPicture();
    const StimulusPicture& bottom = observer.Layout().BottomPicture();
};

TEST_F(VisionTestTest, CountsEveryStepButTrainingAndSkipsAndQueuesNone)
{
    // In order: a training step answered, a difference found, a difference claimed where there is
    // none, a step skipped and one left to time out.
    AddStep(Mode::Training, true);
    const auto different = AddStep(Mode::Plain, false);
    const auto same = AddStep(Mode::Plain, true);
    AddStep(Mode::Plain, false);
    AddStep(Mode::Plain, false);
    Start();
    Pass(Thought);
    TapNow("No difference");
    ExpectEndAfter(1, "StepCompleted 1");

    EXPECT_TRUE(Shows(top, different->Stimulus()->VersionA) && Shows(bottom, different->Stimulus()->VersionB));
    Pass(Thought);
    TapNow(PointOn(bottom, {0.25f, 0.75f}));
    // A tap on one picture puts the circle at the same relative place on both.
    for (const StimulusPicture* picture : {&top, &bottom})
        EXPECT_LT(Vector2::Distance(CenterOf(picture->Circle()->Object()), PointOn(*picture, {0.25f, 0.75f})), 1);
    EXPECT_NEAR(*different->AnswerModel()->ClickedPosition()->Y(), 0.75, 0.005);
    EXPECT_EQ(different->AnswerModel()->Distance(), -1);
    ExpectEndAfter(1, "StepCompleted 2");

    EXPECT_TRUE(Shows(bottom, same->Stimulus()->VersionA));
    Pass(Thought);
    TapNow(PointOn(top, {0.5f, 0.5f}));
    ExpectEndAfter(1, "StepCompleted 3");
    Skip();
    ExpectEndAfter(Answer, "StepTimedOut 5");

    EXPECT_EQ(
        std::tuple(observer.CorrectAnswers(), observer.WrongAnswers(), observer.TimedOutSteps()), std::tuple(1, 1, 1));
    // The timed-out step counts in the total: 1 right of 1 + 1 + 1. Neither the training step nor
    // the skipped one does.
    EXPECT_FLOAT_EQ(observer.Result(), 1.0f / 3);
    // Of the two right answers just one is announced, and the wrong one isn't.
    EXPECT_THAT(notifications, ElementsAre("Correct"));
    EXPECT_THAT(records, testing::IsEmpty());
    EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());
}

TEST_F(VisionTestTest, AClosedScreenKeepsNoPictureAlive)
{
    const auto step = AddStep(Mode::Plain, false);
    Start();
    // Weak, so that the test itself doesn't keep the textures alive. Once each image has unloaded
    // its own, the screen's hold is what the next check sees.
    std::vector<std::weak_ptr<Texture>> shown;
    for (const ImageInfoPtr& image : {step->Stimulus()->VersionA, step->Stimulus()->VersionB}) {
        shown.push_back(image->Texture());
        image->UnloadTexture();
    }
    EXPECT_FALSE(shown.front().expired()) << "The screen shows it still.";

    observer.Layout().Close();
    Pass(1);
    EXPECT_FALSE(observer.Layout().Layout()->IsInScene());
    for (const auto& texture : shown)
        EXPECT_TRUE(texture.expired());
}

}
}
