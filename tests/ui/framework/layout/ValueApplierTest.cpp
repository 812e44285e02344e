/*
 * Checks the setters with which an applier changes the text, colour, anchors and sizes of a
 * target, and an animation that drives one of them. Each test builds its objects from an inline
 * template through Make, calls setters on the applier found there, and reads the outcome back from
 * the components or from Place. TakeLog hands over the messages gathered so far and forgets them,
 * so a check of the log covers what happened since the one before.
 */
#include "ui/framework/appliers/SimpleFloatAnimation.h"
#include "ui/framework/appliers/SveldValueApplier.h"
#include "ui/framework/layout/SizingTest.h"
#include "ui/framework/layout/SveldAxisAlignedLayoutGroup.h"
#include "ui/framework/layout/SveldLayoutElement.h"
#include "ui/framework/text/SveldRichText.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Veltaro::SveldValueApplier;

using ValueApplierTest = SizingTest;

TEST_F(ValueApplierTest, ParsesColours)
{
    EXPECT_EQ(ValueApplier::ParseColor("#FF000080"), Color(1, 0, 0, 128.0f / 255));
    EXPECT_EQ(ValueApplier::ParseColor("00ff00"), Color(0, 1, 0));
    // Four digits give the fallback colour without an error. The strings in the loop below have an
    // accepted length but contain characters that are not hex digits, and those are logged as
    // well.
    EXPECT_EQ(ValueApplier::ParseColor("FF00"), Color::Magenta());
    EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());
    for (const QString bad : {"GG0000", "0x00FF00", "#-10000"}) {
        EXPECT_EQ(ValueApplier::ParseColor(bad), Color::Magenta());
        EXPECT_THAT(TakeLog(LogType::Error), ElementsAre("Could not parse string '" + bad + "' to Color."));
    }
}

TEST_F(ValueApplierTest, ChangesTheLookOfAText)
{
    for (const QByteArray kind : {"SveldText", "SveldRichText"}) {
        SceneObject* object =
            Make(kind + " { id: label; alignment: TextAnchor.LowerRight }\nValueApplier { target: label }");
        auto* applier = object->GetComponent<ValueApplier>();
        auto* text = object->GetComponent<TextGraphic>();
        applier->SetColor("#0000FF");
        applier->SetColor("");
        applier->SetAlpha(0.5f);
        applier->SetText(2.5f);
        applier->SetHorizontalAlignment("CENTER");
        // A vertical name is no horizontal alignment, so the centre set just before stays. The
        // lower half of LowerRight is kept throughout, which makes LowerCenter.
        applier->SetHorizontalAlignment("top");
        EXPECT_EQ(text->GetColor(), Color(0, 0, 1, 0.5f));
        EXPECT_EQ(text->Text(), "2.5");
        EXPECT_EQ(text->Alignment(), TextAnchor::LowerCenter);
        applier->SetHorizontalAlignment("justified");
        // The plain text does not take "justified" and keeps the centre from above.
        EXPECT_EQ(text->GetHorizontalAlignment(),
            kind == "SveldText" ? HorizontalAlignment::Center : HorizontalAlignment::Justified);
    }
}

TEST_F(ValueApplierTest, AnchorsAndOrderAreTheTargetsAndTheRestItsOwn)
{
    SceneObject* object =
        Make("ValueApplier { target: other }\nSceneObject { SveldLayoutElement { id: other } }\nSceneObject {}");
    auto* applier = object->GetComponent<ValueApplier>();
    SceneObject* child = object->Children()[0];
    applier->SetMaxAnchorX(0.25f);
    applier->SetAnchorsY(0.5f);
    applier->SetSizeDeltaHeight(200);
    applier->SetAnchoredPositionX(30);
    applier->SetSiblingIndex(2);
    // The applier's own object is 200 high and stands on the lower edge of a screen 1920 high:
    // 1920 - 200 = 1720.
    EXPECT_EQ(Place(object), "30,1720 1000x200");
    // Anchors from 0 to 0.25 of 1000 make a width of 250. Both vertical anchors at half of the new
    // height of 200 make a height of 0 at 100.
    EXPECT_EQ(Place(child), "0,100 250x0");
    // Index 2 lies past the end of two children, so the child becomes the last one.
    EXPECT_EQ(child->SiblingIndex(), 1);

    child->DestroyImmediately();
    // With the target gone, these three calls leave the applier's own object as it was and log one
    // error between them.
    applier->SetAnchorsX(1);
    applier->SetText("lost");
    applier->SetAlpha(0);
    EXPECT_EQ(Place(object), "30,1720 1000x200");
    EXPECT_EQ(TakeLog(LogType::Error).size(), 1);
}

TEST_F(ValueApplierTest, AuthoredSizesAreScaledAndKeptAcrossScreens)
{
    // Half the size of the reference screen, so each authored number below arrives halved, such as
    // 300 as 150.
    SetScreen({540, 960});
    SceneObject* object = Make(R"(
        SveldRichText { id: label; fontSize: 58 }
        SveldLayoutElement { preferredWidth: 10; preferredHeight: 10 }
        SveldAxisAlignedLayoutGroup { padding: 0; spacing: 0 }
        SveldValueApplier { target: label }
        SceneObject { SizeDeltaSizer { width: 10 } SveldLayoutElement { preferredWidth: 10; ignoreLayout: true } SveldValueApplier {} })");
    auto* applier = object->GetComponent<SveldValueApplier>();
    const auto* group = object->GetComponent<SveldAxisAlignedLayoutGroup>();
    applier->SetOptimizedHeight(300);
    applier->SetOptimizedFontSize(80);
    applier->SetOptimizedSpacing(700);
    applier->SetOptimizedPaddingTop(60);
    EXPECT_EQ(object->GetComponent<LayoutElement>()->PreferredSize(1), 150);
    EXPECT_EQ(object->GetComponent<SveldRichText>()->FontSize(), 40);
    EXPECT_EQ(group->Spacing(), 350);
    // Setting the top leaves the other three sides at 0.
    EXPECT_EQ(group->Padding(), (RectOffset{.top = 30}));

    SceneObject* child = object->Children()[0];
    // This applier has no target and works on its own object, where the sizer takes the width and
    // the layout element, which ignores layout, keeps its 10.
    child->GetComponent<SveldValueApplier>()->SetOptimizedWidth(200);
    EXPECT_EQ(child->SizeDelta().x, 100);
    SetScreen({1080, 1920});
    // The authored 200 is remembered, not the 100 made from it, so the new screen gets the full
    // size.
    EXPECT_EQ(child->SizeDelta().x, 200);
    EXPECT_EQ(child->GetComponent<LayoutElement>()->PreferredSize(0), 10);
}

TEST_F(ValueApplierTest, WarnsWhenNothingTakesTheSize)
{
    auto* applier =
        Make("SveldText { id: label }\nSveldValueApplier { target: label }")->GetComponent<SveldValueApplier>();
    applier->SetOptimizedSpacing(1);
    // Spacing without a layout group to take it is passed over silently, unlike height and
    // padding.
    EXPECT_THAT(TakeLog(LogType::Warning), IsEmpty());
    applier->SetOptimizedHeight(1);
    applier->SetOptimizedPaddingLeft(1);
    const std::string log = TakeLog(LogType::Warning).join('\n').toStdString();
    EXPECT_THAT(log, HasSubstr("Can't apply OptimizedHeight - not implemented for type SveldText"));
    EXPECT_THAT(log, HasSubstr("Can't apply OptimizedPadding - not implemented for type SveldText"));
}

TEST_F(ValueApplierTest, AnAnimationDrivesASetterByNameAndTurnsRound)
{
    SceneObject* object = Make(R"(
        ValueApplier { id: applier }
        SimpleFloatAnimation {
            startValue: 100; endValue: 164; startOnAwake: true
            applyValue: Value { target: applier; method: "SetSizeDeltaWidth" }
        })");
    Advance(0.25);
    EXPECT_NEAR(object->Size().x, 116, 2);
    // Playing backwards starts from the end value, not from the present 116: a quarter of the way
    // from 164 down to 100 is 148.
    object->GetComponent<Veltaro::SimpleFloatAnimation>()->Play(false);
    Advance(0.25);
    EXPECT_NEAR(object->Size().x, 148, 2);
    Advance(1);
    EXPECT_EQ(object->Size().x, 100);
}

}
}
