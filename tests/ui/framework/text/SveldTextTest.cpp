/*
 * Checks how text components turn a template's sizes into sizes on the screen and fit a font to
 * its rectangle. Each test builds its components through Make(), changes the window, rectangle,
 * fitting mode or text, and reads the sizes back. Until the window is resized, expected sizes are
 * the template's numbers times 2/3. The last test puts an input field into a page and checks that
 * it grows by whole lines.
 */
#include "ui/framework/text/SveldText.h"

#include "host/app/Templates.h"
#include "support/ui/UiTest.h"
#include "ui/framework/resolution/IngameResolutionMonitor.h"
#include "ui/framework/text/SveldRichText.h"
#include "ui/framework/text/SveldRichTextInputField.h"

namespace Quorvane {
namespace {

/// At 720 × 1280, where every size is two thirds of what a template says.
class SveldTextTest : public UiTest {
protected:
    SveldTextTest() { IngameResolutionMonitor::Create(); }

    template <class T>
    T* Make(const QByteArray& contents)
    {
        QQmlComponent component(&Templates::Engine());
        component.setData("import Veltaro.Host\nimport Veltaro.Sveld\nSceneObject {\n" + contents + "\n}", {});
        SceneObject* root = Templates::Instantiate(component);
        Frames();
        return root->GetComponentInChildren<T>();
    }

    // Callers read font sizes directly afterwards, without running a frame, so a fit has to follow
    // the new rectangle at once.
    static void SetSize(const Component* component, Vector2 size)
    {
        component->Object()->SetPlacement({}, {}, {}, size);
    }
};

TEST_F(SveldTextTest, SizesAndMarginsFollowTheScreen)
{
    const auto* plain = Make<SveldText>("SveldText { fontSize: 58 }");
    const auto* rich = Make<SveldRichText>("SveldRichText { fontSize: 58; margin: [3, 6, 9, 12] }");
    // 58 × 2/3 is 38.67, which plain text rounds to whole pixels and rich text keeps. TextMargin()
    // gives the template's third margin before its second.
    EXPECT_EQ(plain->FontSize(), 39);
    EXPECT_NEAR(rich->FontSize(), 38.67, 0.01);
    EXPECT_EQ(rich->TextMargin(), (Vector4{2, 6, 4, 8}));

    Resize({1080, 1920});
    Frames();
    EXPECT_EQ(plain->FontSize(), 58);
    EXPECT_EQ(rich->FontSize(), 58);
}

TEST_F(SveldTextTest, PlainTextShrinksAndGrowsBackWithItsRectangle)
{
    auto* text = Make<SveldText>(R"(SveldText { text: "Go"; fitting: FittingMode.StayInBounds; fontSize: 60 })");
    SetSize(text, {500, 39});
    EXPECT_EQ(text->FontSize(), 32);
    EXPECT_EQ(text->FontSizer().LastCalculatedSize(), 32);
    // A line is about 1.22 times as high as its font size: 39 / 32. The preferred height stays
    // that of the full size, 40 × 1.22, not that of the shrunken text.
    EXPECT_EQ(text->PreferredSize(1), 49);
    SetSize(text, {500, 122});
    EXPECT_EQ(text->FontSize(), 40);
    // The template's size caps StayInBounds at 40 but not BestFit, which fills the height: 122 /
    // 1.22 = 100.
    text->SetFitting(FittingMode::BestFit);
    EXPECT_EQ(text->FontSizer().LastCalculatedSize(), 100);
}

TEST_F(SveldTextTest, TheFittingModeChoosesTheRichTextsRange)
{
    auto* text = Make<SveldRichText>(R"(SveldRichText { text: "Go"; fontSize: 60; minFontSize: 30; maxFontSize: 90 })");
    // On this screen the three sizes are 20, 40 and 60. SizerOnly keeps the font size even where
    // the text does not fit.
    const std::tuple<FittingMode, float, float> cases[] = {
        {FittingMode::StayInBounds, 20, 40}, {FittingMode::BestFit, 20, 60}, {FittingMode::SizerOnly, 40, 40}};
    for (const auto& [fitting, cramped, roomy] : cases) {
        text->SetFitting(fitting);
        SetSize(text, {5, 5});
        EXPECT_NEAR(text->ShownFontSize(), cramped, 0.01);
        SetSize(text, {500, 500});
        EXPECT_NEAR(text->ShownFontSize(), roomy, 0.01);
    }
}

TEST_F(SveldTextTest, AFieldSizesItsTextsShowsItsStateAndGrowsInAPage)
{
    auto* field = Make<SveldRichTextInputField>(R"(
        SveldVerticalLayoutGroup { padding: 60; spacing: 30 }
        SceneObject { SveldRichText { text: "How did you sleep last night, and what woke you?"; fontSize: 58 } }
        SceneObject {
            SceneImage { id: card; color: "#F5F5F5"; radius: 20 }
            SveldRichTextInputField {
                textComponent: typed; placeholder: hint; additionalPlaceholders: [mark]; pointSize: 54; multiLine: true
                Transitions { mode: Transitions.Alpha; target: hint; fadeDuration: 0; disabled: 0.25 }
            }
            SceneObject { SveldRichText { id: typed; margin: 30; fitting: FittingMode.BestFit } }
            SceneObject { SveldRichText { id: hint; margin: 30; text: "Your answer"; fontSize: 99 } }
            SceneObject { SveldRichText { id: mark; margin: 30; text: "*"; alignment: TextAnchor.UpperRight } }
        })");
    // Searched from the field, so the question above it is left out. The field's 54 × 2/3 = 36
    // also replaces the hint's own 99.
    const auto texts = field->Object()->GetComponentsInChildren<SveldRichText>();
    for (const SveldRichText* text : texts)
        EXPECT_NEAR(text->ShownFontSize(), 36, 0.01);
    // Two margins of 20 and one line of 36 × 1.22.
    EXPECT_NEAR(field->Object()->Size().y, 40 + 44, 1);

    Tap(field->Object());
    Type("Badly.\nThe dog.");
    Screenshot("growing-field");
    EXPECT_NEAR(field->Object()->Size().y, 40 + 2 * 44, 1);
    EXPECT_FALSE(texts.back()->IsEnabled());
    field->SetText("");
    EXPECT_TRUE(texts.back()->IsEnabled());

    field->SetInteractable(false);
    Advance(0.5);
    EXPECT_EQ(field->Placeholder()->Tint().a, 0.25f);
}

}
}
