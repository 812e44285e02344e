#include "ParadigmTest.h"
#include "exercise/model/events/ParadigmArgs.h"
#include "exercise/run/paradigms/VisionTestObserver.h"
#include "foundation/events/EventManager.h"
#include "host/frames/FrameLoop.h"
#include "host/input/PresentationGate.h"
#include "screens/exercise/information/InformationPanelLayout.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/pages/ContentPageLayout.h"

namespace Quorvane::Veltaro {
namespace {

using namespace std::chrono_literals;

/// A finger taps a screen as it comes, at each moment from when its gate opens until a second later, with the move
/// and the press in one event, as a touch panel or a jump of the mouse gives them. Each tap is taken once, and so is
/// the tap on the page that follows. A tap before the gate opens still goes nowhere, with a line in the log.
class ComingScreenTest : public ParadigmTest, public testing::WithParamInterface<InputSender::Device> {
protected:
    struct Coming {
        /// Shows the screen, whose button the finger aims at.
        std::function<const SceneObject*()> bring;
        /// How many taps the screen has taken so far.
        std::function<int()> taken;
        /// The time after the gate's opening from which a tap answers: a trial takes none that comes sooner than a
        /// person can have seen it.
        Clock::Duration earliest = 0ms;
        /// Whether a page follows, whose tap is the tap after; otherwise the next screen that comes is.
        bool followedByAPage = true;
        /// When a trial's question reached the screen, where that is later than its screen.
        std::optional<Clock::Instant>* question = nullptr;
    };

    ComingScreenTest() { input.SetDevice(GetParam()); }

    /// The transition of a page, begun in the frame before: a screen that replaces the page comes while it runs.
    void BeginAPage() { ShowScreen<ContentPageLayout>(); }

    static std::optional<Clock::Instant> GateOf(const SceneObject* button)
    {
        return PresentationGate::ShownSince(button);
    }

    void TapFor(const SceneObject* button, std::chrono::milliseconds pressed)
    {
        AwaitShown();
        const Vector2 point = CenterOf(button);
        input.Press(point);
        Advance(std::chrono::duration<double>(pressed).count());
        input.Release(point);
        Frames();
    }

    void ExpectEachTapTaken(const Coming& coming)
    {
        for (std::chrono::milliseconds after = 0ms; after <= 1s; after += 100ms) {
            SCOPED_TRACE(std::to_string(after.count()) + " ms after the gate opened");
            const int before = coming.taken();
            const SceneObject* button = coming.bring();
            ASSERT_NE(button, nullptr);
            // The frame's report of what it showed comes from the render thread.
            for (int frame = 0; frame < 128 && !Await([&] { return GateOf(button).has_value(); }, 0.02); ++frame)
                Frames();
            ASSERT_TRUE(GateOf(button).has_value());
            const Clock::Instant opened =
                std::max(*GateOf(button), coming.question ? coming.question->value() : Clock::Instant());
            const Clock::Instant aim = opened + std::max<Clock::Duration>(after, coming.earliest);
            // Every other tap comes on a busy machine: its frames come late, an eighth of a second apart, and the
            // press reaches the app that much after its stamp.
            const bool busy = after / 100ms % 2 == 1;
            const std::chrono::milliseconds late = busy ? 125ms : 0ms;
            while (Clock::Now() < aim + late) {
                if (busy) {
                    clock->Advance(Clock::ToSeconds(late));
                    FrameLoop::Tick();
                } else {
                    Frames();
                }
            }
            input.SetDelay(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::Now() - aim));
            TapFor(button, busy ? 150ms : 60ms);
            input.SetDelay(0ms);
            Settle();
            EXPECT_EQ(coming.taken(), before + 1) << TakeLog(LogType::Log).join("\n").toStdString();
            if (!coming.followedByAPage)
                continue;

            int next = 0;
            const auto page = ShowScreen<ContentPageLayout>();
            const ContentDataPtr again = page->AddButton("Practice again", [&next] { ++next; });
            Settle();
            Advance(1);
            TapFor(again->Object(), 60ms);
            EXPECT_EQ(next, 1) << "the tap after" << TakeLog(LogType::Log).join("\n").toStdString();
        }
        EXPECT_THAT(TakeLog(LogType::Log).filter("goes nowhere"), testing::IsEmpty());
    }
};

INSTANTIATE_TEST_SUITE_P(, ComingScreenTest, testing::Values(InputSender::Device::Mouse, InputSender::Device::Touch),
    [](const auto& parameter) { return parameter.index == 0 ? "Mouse" : "Touch"; });

TEST_P(ComingScreenTest, AnInformationPageTakesEachTapOnItsButton)
{
    int continued = 0;
    ExpectEachTapTaken({.bring =
                            [&] {
                                const auto panel = ShowScreen<InformationPanelLayout>();
                                panel->ShowStep(InformationStep("Title", "Text", "Begin"), [&] { ++continued; });
                                return panel->ContinueButton()->Object();
                            },
        .taken = [&] { return continued; }});
}

TEST_P(ComingScreenTest, APageTakesEachTapOnContinue)
{
    int continued = 0;
    ExpectEachTapTaken(
        {.bring =
                [&] { return ShowScreen<ContentPageLayout>()->AddButton("Continue", [&] { ++continued; })->Object(); },
            .taken = [&] { return continued; }});
}

// The trial comes as the page before it leaves, its blocker still up; then each trial comes after the one before.
TEST_P(ComingScreenTest, ATrialTakesEachAnswer)
{
    VisionTestLayout& trial = VisionTestObserver::Instance().Layout();
    for (int step = 0; step < 12; ++step) {
        const auto pair = std::make_shared<VisionTestStimulus>(9, "", "");
        pair->VersionA = pair->VersionB = MakeImage();
        Add<VisionTestStep>(Api::VisionTestStepResponse(), Mode::Plain,
            std::vector{StimulusData<VisionTestStimulus>{pair, {IsSameImageSetting{true}}}});
    }
    int answered = 0;
    std::optional<Clock::Instant> question;
    GetEventManager<ParadigmEvents>().AddListener(
        ParadigmEvents::VisionTestStepAnswered, this, [&answered](const VisionTestAnswerArgs&) { ++answered; });
    ExpectEachTapTaken({.bring =
                            [&] {
                                if (answered == 0) {
                                    BeginAPage();
                                    Frames();
                                    Start();
                                    EXPECT_TRUE(LayoutManager::GetLayer("ForegroundLayout")->IsInputBlocked());
                                } else {
                                    const auto ended = ends.size();
                                    for (int frame = 0; frame < 128 && ends.size() == ended; ++frame)
                                        Frames();
                                }
                                AwaitShown();
                                question = Clock::Now();
                                return trial.Layout()->GetContent("NoDifferenceToggle")->Object();
                            },
        .taken = [&] { return answered; },
        .earliest = TrialLayout::QuickestReaction,
        .followedByAPage = false,
        .question = &question});
}

}
}
