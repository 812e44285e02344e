/*
 * Checks text components by the rectangles they report and, where colour or clipping matters, by
 * counting pixels. MakeText sets up a component in the upper left corner, the tests change its
 * properties, and RectOf or CountPixels measures the outcome. The layout tests ask for geometry
 * only, while the drawing tests take a new screenshot for each count, so a count shows the
 * properties set before it.
 */
#include "host/app/Assets.h"
#include "host/text/InlineSprites.h"
#include "host/text/PlainText.h"
#include "host/text/RichText.h"
#include "support/WindowTest.h"

#include <QRegularExpression>

namespace Quorvane {
namespace {

using testing::FloatNear;

/// In the upper left corner of the screen, with local points counting from there.
template <class T = RichText>
T* MakeText(const QString& content, Vector2 size, float fontSize = 40)
{
    // With the pivot at the top left, y is 0 at the upper edge and falls below it: a text 400 high
    // ends at -400.
    SceneObject* object = SceneObject::Create("text");
    object->SetPivot({0, 1});
    object->SetPlacement({0, 1}, {0, 1}, {}, size);
    T* text = object->AddComponent<T>();
    text->SetFontSize(fontSize);
    text->SetText(content);
    return text;
}

Rect RectOf(const RichText* text, const QString& part)
{
    // Finds the first occurrence in the shown text, where tags do not count, and takes only the
    // first rectangle, so a part that wraps is measured on its first line.
    return text->CharacterRects(static_cast<int>(text->ShownText().indexOf(part)), static_cast<int>(part.size())).at(0);
}

int CountPixels(const QImage& image, auto matches)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += matches(image.pixelColor(x, y));
    }
    return count;
}

using TextLayoutTest = HostTest;

TEST_F(TextLayoutTest, AsksForTheHeightThatItsWidthNeeds)
{
    RichText* text = MakeText("", {1000, 10});
    EXPECT_EQ(text->PreferredSize(1), 0);
    text->SetText("Remember these pictures");
    const float line = text->PreferredSize(1);
    const float width = text->PreferredSize(0);
    EXPECT_THAT(line, FloatNear(49, 1));

    // The preferred width is just enough for one line, and 5 less forces a second.
    text->Object()->SetSizeDelta({width, 10});
    EXPECT_EQ(text->CharacterRects(0, 23).size(), 1u);
    text->Object()->SetSizeDelta({width - 5, 10});
    EXPECT_THAT(text->PreferredSize(1), FloatNear(2 * line, 1));
    text->SetLineSpacing(50);
    text->SetTextMargin({1, 2, 3, 4});
    // At font size 40 a spacing of 50 adds 20, once, between the two lines. The second and fourth
    // margins add 2 + 4 to the height; the first and third add 1 + 3 to the width below.
    EXPECT_THAT(text->PreferredSize(1), FloatNear(2 * line + 20 + 6, 1));
    EXPECT_EQ(text->PreferredSize(0), width + 4);
    text->SetWraps(false);
    // A single line has no gap, so the spacing adds nothing and only the margins remain.
    EXPECT_EQ(text->PreferredSize(1), line + 6);
}

TEST_F(TextLayoutTest, AVeryLongWordBreaks)
{
    const auto rects = MakeText(QString(500, 'W'), {300, 10})->CharacterRects(0, 500);
    EXPECT_GT(rects.size(), 50u);
    for (const Rect& rect : rects)
        EXPECT_LE(rect.Max().x, 301);
}

TEST_F(TextLayoutTest, AlignsByAnchorTagAndDirection)
{
    // Without an alignment set, each paragraph starts on the side where its script begins: Latin
    // at 0, Hebrew at 600.
    RichText* text = MakeText("first\nשלום\n<align=center>last", {600, 400});
    EXPECT_THAT(RectOf(text, "first").Min().x, FloatNear(0, 1));
    EXPECT_THAT(RectOf(text, "שלום").Max().x, FloatNear(600, 1));
    EXPECT_GT(RectOf(text, "ש").Min().x, RectOf(text, "ם").Min().x);

    text->SetAlignment(TextAnchor::LowerRight);
    EXPECT_EQ(text->Alignment(), TextAnchor::LowerRight);
    EXPECT_THAT(RectOf(text, "first").Max().x, FloatNear(600, 1));
    // The tag outranks the component's alignment, so this line stays in the middle of 600.
    EXPECT_THAT(RectOf(text, "last").Center().x, FloatNear(300, 1));
    EXPECT_THAT(RectOf(text, "last").Min().y, FloatNear(-400, 1));
}

TEST_F(TextLayoutTest, AnIndentAfterASpriteHangsBesideIt)
{
    // The indent is 20% of 400, which is 80 and so clears the sprite's 50. The text therefore
    // starts on the sprite's own line, and the wrapped words hang at 80 too.
    const RichText* text =
        MakeText("<sprite name=\"Star\"><indent=20%>Good morning, everybody</indent>\nEnd", {400, 400});
    EXPECT_THAT(text->CharacterRects(0, 1).at(0).size.x, FloatNear(50, 1));
    EXPECT_THAT(RectOf(text, "Good").Min().x, FloatNear(80, 1));
    EXPECT_THAT(RectOf(text, "Good").Max().y, FloatNear(0, 1));
    EXPECT_THAT(RectOf(text, "everybody").Min().x, FloatNear(80, 1));
    EXPECT_THAT(RectOf(text, "End").Min().x, FloatNear(0, 1));
}

TEST_F(TextLayoutTest, AutoSizeTakesTheLargestSizeThatFitsAndPrefersWholeWords)
{
    RichText* text = MakeText("Please look at the pictures", {300, 100});
    const float size = text->BestFitSize({10, 200});
    text->SetFontSize(size);
    EXPECT_LE(text->PreferredSize(1), 101);
    text->SetFontSize(size + 1);
    EXPECT_GT(text->PreferredSize(1), 100);
    // When everything fits, the upper bound is the answer; when nothing does, the lower bound is
    // returned all the same.
    EXPECT_EQ(text->BestFitSize({10, 20.5f}), 20.5f);
    EXPECT_EQ(text->BestFitSize({90, 200}), 90);

    text = MakeText("Datenschutzerklärung", {360, 1000});
    text->SetAutoSize({{10, 40}});
    EXPECT_EQ(text->CharacterRects(0, 20).size(), 1u);
    // A word too long for any size in the range is broken anyway, so it does not hold the size
    // down.
    text->SetText(QString(60, 'W'));
    EXPECT_EQ(text->ShownFontSize(), 40);
}

TEST_F(TextLayoutTest, FindsLinksUnderAndNearAPoint)
{
    const RichText* text = MakeText("Read <link=a>the terms of use</link> and <link=b>more</link>", {300, 400});
    const auto at = [text](const QString& part) { return text->Object()->LocalToWorld(RectOf(text, part).Center()); };
    // The link has to wrap for this test to mean anything: both of its lines must then give index
    // 0.
    ASSERT_LT(at("use").y, at("the").y);
    EXPECT_EQ(text->FindIntersectingLink(at("the")), 0);
    EXPECT_EQ(text->FindIntersectingLink(at("use")), 0);
    EXPECT_EQ(text->FindIntersectingLink(at("more")), 1);
    EXPECT_EQ(text->FindIntersectingLink(at("Read")), std::nullopt);
    EXPECT_EQ(text->FindNearestLink(at("more") - Vector2(0, 200)), 1);
    EXPECT_EQ(MakeText("none", {300, 400})->FindNearestLink({}), std::nullopt);
}

TEST_F(TextLayoutTest, EverySpriteOfTheListDrawsOnePicture)
{
    const QStringList lines = QString::fromUtf8(Assets::Read("text/sprites.txt").value()).trimmed().split('\n');
    // The pattern needs a first character other than #, which drops comments and empty lines. The
    // first word of a line is the sprite's name.
    for (const QString& line : lines.filter(QRegularExpression("^[^#]"))) {
        const QImage image = InlineSprites::Draw(line.section(' ', 0, 0), 32, std::nullopt, Qt::blue);
        EXPECT_GT(CountPixels(image, [](QColor pixel) { return pixel.alpha() > 128 && pixel.value() > 40; }), 40)
            << line.toStdString();
    }
}

using TextDrawingTest = WindowTest;

TEST_F(TextDrawingTest, EmojiHaveTheirColoursAtEverySize)
{
    RichText* text = MakeText("", {720, 1280});
    for (const QString emoji : {"<sprite name=\"FaceNeutral\">", "😐"}) {
        for (const float size : {16.f, 58.f, 300.f}) {
            text->SetText(emoji);
            text->SetFontSize(size);
            const int yellow = CountPixels(Screenshot().copy(0, 0, 400, 400),
                [](QColor pixel) { return pixel.red() > 200 && pixel.green() > 150 && pixel.blue() < 120; });
            // Dividing by the square of the size makes one range serve all three: at 16, between
            // 103 and 256 pixels have to be yellow.
            EXPECT_THAT(yellow / (size * size), FloatNear(0.7f, 0.3f)) << emoji.toStdString() << size;
        }
    }
}

TEST_F(TextDrawingTest, ColoursComeFromTheComponentTagsAndTint)
{
    const auto count = [this](QColor color) {
        return CountPixels(Screenshot().copy(0, 0, 720, 150), [color](QColor pixel) { return pixel == color; });
    };
    RichText* text = MakeText("A<#00FFFF>B</color><sprite name=\"Info\">", {720, 150}, 100);
    text->SetColor(Color(1, 0, 0));
    // Taken while the sprite is untinted, as the base for the count after tinting.
    const int red = count(Qt::red);
    EXPECT_GT(red, 500);
    EXPECT_GT(count(Qt::cyan), 500);
    text->SetTintSprites(true);
    EXPECT_GT(count(Qt::red), red + 500);
    text->SetTint(Color(0, 0, 1));
    EXPECT_GT(count(Qt::blue), 500);
    text->SetColor(Color(1, 0, 0, 0));
    // No alpha in the component's colour also hides the tagged letter and the sprite, so all
    // 108000 pixels are white.
    EXPECT_EQ(count(Qt::white), 720 * 150);
}

TEST_F(TextDrawingTest, AnElidedTextStaysInItsRectangle)
{
    // The tags are shown as typed here, and 40 repeats are far more than 110 of height can hold.
    auto* text = MakeText<PlainText>(QString("<b>word ").repeated(40), {300, 110});
    const auto ink = [this](QRect area) {
        return CountPixels(Screenshot().copy(area), [](QColor pixel) { return pixel != Qt::white; });
    };
    EXPECT_EQ(text->ShownText(), text->Text());
    EXPECT_GT(ink({0, 110, 720, 200}), 0);
    text->SetElides(true);
    EXPECT_EQ(ink({0, 110, 720, 200}), 0);
    // Eliding must not drop more than needed: the lower half of the rectangle still holds text.
    EXPECT_GT(ink({0, 55, 300, 55}), 0);
    text->SetWraps(false);
    EXPECT_EQ(ink({301, 0, 400, 110}), 0);
}

}
}
