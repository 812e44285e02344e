/*
 * Leads the information panel through steps of text and pictures and checks what is shown, where
 * it stands and when the step reports its end. The fixture opens one panel per test, and the steps
 * shown through it share a single counter of finished steps. A picture test first writes a PNG to
 * the path that its image part names, then shows the step and waits for the texture before it
 * measures anything. Layout needs some frames to follow a change, so the helpers and loops let
 * frames pass before they look.
 */
#include "app/localization/Loca.h"
#include "exercise/model/training/ParadigmTrainingFactory.h"
#include "host/app/Screen.h"
#include "host/controls/ScrollRect.h"
#include "host/files/Files.h"
#include "host/graphics/RawImage.h"
#include "host/values/Texture.h"
#include "screens/exercise/information/InformationPanelLayout.h"
#include "support/kit/KitTest.h"

namespace Quorvane::Veltaro {
namespace {

using testing::ElementsAre;

class InformationPanelTest : public KitTest {
protected:
    // Replaces nothing in the fixture: a second step goes to the same panel, and its end is added
    // to the same `continued`.
    void Show(const InformationStep& step)
    {
        panel->ShowStep(step, [this] { ++continued; });
        Settle();
        // Two more frames after settling give the new page time to take its final place.
        Frames(2);
    }

    // Goes through the panel's own button rather than its caption, so it works whatever text a
    // step puts on it.
    void Continue()
    {
        Click(panel->ContinueButton());
        Frames(2);
    }

    /// Of the page, once it has its texture.
    const SceneObject* ShownPicture() const
    {
        // Images that have no texture yet are passed over, so the first loaded one is returned.
        for (const RawImage* image : panel->Layout()->Object()->GetComponentsInChildren<RawImage>()) {
            if (image->GetTexture())
                return image->Object();
        }
        // Null means that nothing has loaded. The tests therefore wait for the texture before they
        // ask for the picture.
        return nullptr;
    }

    // Lets a test find a long or translated text by its first words. The result is null if no
    // shown text begins with them.
    static const SceneObject* TextBeginningWith(const QString& words)
    {
        const QStringList texts = ShownTexts();
        const auto found = std::ranges::find_if(texts, [&](const QString& text) { return text.startsWith(words); });
        return found == texts.end() ? nullptr : FindText(*found);
    }

    static Rect RectOf(const SceneObject* object)
    {
        const auto corners = object->WorldCorners();
        return Rect::FromCorners(corners[0], corners[2]);
    }

    // The index counts the contents of the main container. A content without an override of its
    // own counts as fully opaque, 1.
    float AlphaOf(size_t index) const
    {
        return panel->MainContainer()->Contents().at(index)->GetValueTypeOverride("Alpha", 1.0f);
    }

    // The test framework builds a new fixture for each test, so a test starts with a fresh panel
    // and a count of 0.
    const std::shared_ptr<InformationPanelLayout> panel = ShowScreen<InformationPanelLayout>();
    int continued = 0;
};

TEST_F(InformationPanelTest, PagesFollowOneAnotherAndTheLastContinuesOnce)
{
    // The tildes part the text into three pieces that are revealed one by one, and the blanks
    // around them are not shown.
    InformationStep step("Title", "A ~ %count% times ~ C", "Begin");
    step.AddPlaceholder("%count%", "3");
    Show(step);
    EXPECT_THAT(ShownTexts(), ElementsAre("Title", "A", "Begin"));

    Continue();
    // The earlier piece stays on the page, and the placeholder has been replaced in the new one.
    EXPECT_THAT(ShownTexts(), ElementsAre("Title", "A", "3 times", "Begin"));
    // What has been read is dimmed, while the newest piece keeps its full strength.
    EXPECT_EQ(AlphaOf(1), InformationPanelLayout::INACTIVE_ALPHA);
    EXPECT_EQ(AlphaOf(3), 1);

    // This tap reveals "C", the last piece, so the step is not finished yet. The next one ends it,
    // and the one after that must not report the end a second time.
    Continue();
    EXPECT_EQ(continued, 0);
    Continue();
    Continue();
    EXPECT_EQ(continued, 1);
}

TEST_F(InformationPanelTest, AStepWithoutPartsCanBeContinued)
{
    // With no parts there is nothing to reveal, so the first tap already ends the step. It also
    // shows that the button has a caption without being given one.
    Show(InformationStep(DummyInformationStepModel()));
    Click("Continue");
    EXPECT_EQ(continued, 1);
}

TEST_F(InformationPanelTest, ANewPageBeginsAtTheTopAlsoAfterTheHistoryWasCleared)
{
    // The 20 characters repeated 60 times make 1200, so that the page is long and its scroll
    // position matters.
    const QString text = QString("Many words to read. ").repeated(60);
    Show(InformationStep("First", text, {}));
    // The height of the first title is the measure for the later ones, which keeps the test free
    // of fixed coordinates.
    const float top = CenterOf(FindText("First")).y;

    // The text has no tilde, so one tap ends the step before the next is shown.
    Continue();
    Show(InformationStep("Second", text, {}));
    EXPECT_NEAR(CenterOf(FindText("Second")).y, top, 1);

    Continue();
    // Without the earlier pages above it, the third has a different place in the container, yet
    // its title must appear at the same height.
    panel->MainContainer()->Clear();
    Show(InformationStep("Third", text, {}));
    EXPECT_NEAR(CenterOf(FindText("Third")).y, top, 1);
}

/// Its first page has a table beneath two lines of text, as the digit-symbol task's has.
class InformationPictureTest : public InformationPanelTest, public testing::WithParamInterface<QSize> { };

TEST_P(InformationPictureTest, APictureIsSeenWholeWithTheTextAboveIt)
{
    const auto picture = std::make_shared<ImagePart>("table");
    QImage pixels(700, 400, QImage::Format_RGB32);
    pixels.fill(Qt::darkCyan);
    // The file has to be there before the step is shown, since the part loads its picture from
    // this path.
    Files::Write(picture->ImageInfo()->FilePath(), Texture(pixels).EncodeToPng());
    const InformationParts parts{std::make_shared<TextPart>("<b>How this task works</b>", InfoType::Text),
        std::make_shared<TextPart>("A table like this one stays at the top of the screen. It shows which symbol "
                                   "belongs to which number.",
            InfoType::Text),
        picture};
    Show(InformationStep(DummyInformationStepModel(), parts));
    // Ends the test on failure, because the measurements below would otherwise work on a null
    // picture.
    ASSERT_TRUE(Await([&] { return picture->ImageInfo()->Texture() != nullptr; }));

    // Also once the screen has turned.
    for (const QSize size : {GetParam(), GetParam().transposed()}) {
        SCOPED_TRACE(size.width());
        Resize(size);
        Frames(4);
        const SceneObject* shown = ShownPicture();
        EXPECT_TRUE(IsInFullView(FindText("How this task works")));
        EXPECT_TRUE(IsInFullView(shown));
        // As large as fits: upright, where there is room, as wide as the page.
        const auto view = static_cast<float>(panel->MainContainer()->FindComponent<ScrollRect>()->Viewport()->height());
        EXPECT_GE(shown->Size().y, view / 4);
        if (size.height() > size.width()) {
            // The picture is 700 by 400, so a width of 350 calls for a height of 200. A difference
            // of 1 is left for rounding.
            EXPECT_NEAR(shown->Size().y, shown->Size().x * 4 / 7, 1);
        } else {
            // On its side a phone has little height: no empty bar above the page may take it from the picture.
            EXPECT_GE(shown->Size().y, static_cast<float>(size.height()) / 4);
        }
    }
}

TEST_F(InformationPanelTest, APictureAfterALongTextStandsBesideItOnItsSideAndBelowItUpright)
{
    const auto picture = std::make_shared<ImagePart>("face");
    // Taller than wide, like a portrait, so its height is what limits it in a low window.
    QImage pixels(300, 420, QImage::Format_RGB32);
    pixels.fill(Qt::darkCyan);
    Files::Write(picture->ImageInfo()->FilePath(), Texture(pixels).EncodeToPng());
    const InformationParts parts{std::make_shared<TextPart>("How it works", InfoType::Header),
        std::make_shared<TextPart>(
            "You see each face with its name for a few seconds. The next one comes by itself, so "
            "you need not tap anything. Try to remember which name goes with which face: later you see "
            "the faces again, each with two names to choose from.",
            InfoType::Text),
        picture};
    Show(InformationStep(DummyInformationStepModel(), parts));
    ASSERT_TRUE(Await([&] { return picture->ImageInfo()->Texture() != nullptr; }));

    // The first size is a phone on its side, the second a small phone upright, both shown by the
    // same panel.
    for (const QSize size : {QSize(915, 412), QSize(360, 640)}) {
        SCOPED_TRACE(size.width());
        Resize(size);
        Frames(4);
        EXPECT_TRUE(IsInFullView(FindText("How it works")));
        const SceneObject* shown = ShownPicture();
        const SceneObject* text = TextBeginningWith("You see each face");
        // The viewport is what the page can scroll in, which may be less than the window's height.
        const auto view = static_cast<float>(panel->MainContainer()->FindComponent<ScrollRect>()->Viewport()->height());
        if (size.width() > size.height()) {
            EXPECT_TRUE(IsInFullView(shown)) << "Beside the text it is seen at once.";
            // The picture's left edge lies at or beyond the text's right edge, so they share a row
            // without overlapping.
            EXPECT_GE(RectOf(shown).Min().x, RectOf(text).Max().x);
            EXPECT_GE(shown->Size().y, view * 0.8f);
        } else {
            // World points run upwards, so the lower edge of the text must be at or above the
            // upper edge of the picture.
            EXPECT_GE(RectOf(text).Min().y, RectOf(shown).Max().y);
            EXPECT_GE(shown->Size().y, view / 4);
            // Upright the picture may begin below the visible part. It has to fit the view once it
            // has been scrolled to.
            ScrollTo(shown);
            EXPECT_TRUE(IsInFullView(shown));
        }
    }
}

TEST_F(InformationPanelTest, OnItsSideTheVisionTestsExamplePairStandsBesideItsTextBigEnoughToBeMadeOut)
{
    // Must come before the title and the description are looked up, as these are fetched in the
    // current language.
    Loca::SetCurrentLanguageCode("de-DE");
    const auto picture = std::make_shared<ImagePart>("vision");
    // Two pictures side by side, as the example pair is drawn.
    QImage pixels(800, 315, QImage::Format_RGB32);
    pixels.fill(Qt::darkCyan);
    Files::Write(picture->ImageInfo()->FilePath(), Texture(pixels).EncodeToPng());
    const QString title =
        ParadigmTrainingFactory::GetHeader(Emoji::ParadigmVisionTest, "intro_title_vision_test", false, true);
    const InformationParts parts{std::make_shared<TextPart>(title, InfoType::Header),
        std::make_shared<TextPart>(Loca::Get("intro_descr_vision_test").ToString(), InfoType::Text), picture};
    InformationStep step(DummyInformationStepModel(), parts);
    // The number ends up in the description, which is why the text is later found by "Sie sehen 4
    // Bildpaare."
    step.AddPlaceholder("%paradigm_step_count%", "4");
    Show(step);
    ASSERT_TRUE(Await([&] { return picture->ImageInfo()->Texture() != nullptr; }));

    const SceneObject* bar = panel->MainContainer()->Object()->Find("Scrollbar");
    AtEachWindowSize("vision-introduction", [&] {
        Frames(4);
        const SceneObject* shown = ShownPicture();
        const SceneObject* text = TextBeginningWith("Sie sehen 4 Bildpaare.");
        EXPECT_TRUE(IsInFullView(shown));
        // The text may be longer than the view, but then the scroll bar has to be active as a sign
        // of it.
        EXPECT_TRUE(IsInFullView(text) || bar->IsActiveSelf()) << "A text that goes on below says so.";
        // On its side the example stands beside the text, and upright below it; y points up.
        const bool upright = Screen::Size().y > Screen::Size().x;
        // Comparing with `upright` tests both directions: the picture must be below the text when
        // upright, and must not be when the window is on its side.
        EXPECT_EQ(RectOf(shown).Max().y <= RectOf(text).Min().y, upright);
        EXPECT_EQ(RectOf(shown).Min().x >= RectOf(text).Max().x, !upright);
        // Each half of it a fifth of the window's width or more, where a quarter of the row once left it a ninth.
        if (!upright) {
            // The picture holds both halves, so in a window 1280 wide it must be at least 512
            // wide, 256 for each half.
            EXPECT_GE(shown->Size().x, 0.4f * static_cast<float>(Screen::Size().x));
        }
    });
}

// The test turns each of these sizes itself, so the upright forms need no entries here.
INSTANTIATE_TEST_SUITE_P(Sizes, InformationPictureTest,
    testing::Values(QSize(1280, 720), QSize(2560, 1600), QSize(2400, 1080), QSize(915, 412)),
    [](const auto& size) { return Format("{0}x{1}", size.param.width(), size.param.height()).toStdString(); });

}
}
