/*
 * Tests a button, a toggle, two dropdowns and a scroll view, each built from an inline template.
 * The transitions under test change the alpha of an image, so the tests read a control's state
 * from that number. Each call of Make points `object` at the new control, and FaceAlpha and
 * MarkAlpha then read from that one alone. Where a change may take time, Advance lets it run out
 * before the value is compared.
 */
#include "host/graphics/Image.h"
#include "support/InlineTemplate.h"
#include "support/ui/UiTest.h"
#include "ui/framework/controls/SveldButton.h"
#include "ui/framework/controls/SveldRichTextDropdown.h"
#include "ui/framework/controls/SveldScrollRect.h"
#include "ui/framework/controls/SveldToggle.h"

namespace Quorvane {
namespace {

class SveldControlsTest : public UiTest {
protected:
    /// The control's object has an image `face`, and a child with an image `mark`.
    template <class T>
    T* Make(const QString& control)
    {
        object = BuildObject("SceneImage { id: face } SceneObject { SceneImage { id: mark } } " + control);
        return object->GetComponent<T>();
    }

    float FaceAlpha() const { return object->GetComponent<Image>()->Tint().a; }
    float MarkAlpha() const { return object->Children()[0]->GetComponent<Image>()->Tint().a; }

    SceneObject* object = nullptr;
};

TEST_F(SveldControlsTest, AButtonShowsEachStateButOnlyWhileItIsActive)
{
    auto* button = Make<SveldButton>(
        "SveldButton { Transitions { mode: Transitions.Alpha; target: mark; pressed: 0.5; disabled: 0.25 } }");
    // No time passes between the press and the check, so the pressed look has to be there at once.
    // The way back is given 0.2 seconds.
    input.Press({9, 9});
    EXPECT_EQ(MarkAlpha(), 0.5f);
    input.Release({9, 9});
    Advance(0.2);
    EXPECT_EQ(MarkAlpha(), 1);

    object->SetActive(false);
    button->SetInteractable(false);
    // Disabling an inactive button leaves its look alone. The disabled value is applied when the
    // object becomes active again.
    EXPECT_EQ(MarkAlpha(), 1);
    object->SetActive(true);
    EXPECT_EQ(MarkAlpha(), 0.25f);
}

TEST_F(SveldControlsTest, AToggleThatIsOnKeepsItsLookWhenPressed)
{
    auto* toggle = Make<SveldToggle>(R"(SveldToggle {
        isOn: true; tints: false
        Transitions { mode: Transitions.Alpha; target: face; pressed: 0.5; disabled: 0.125 }
        Transitions { mode: Transitions.Alpha; target: mark; pressed: 0.5 }
        sveldToggleTransitions: Transitions { mode: Transitions.Alpha; target: mark; on: 0.75; off: 0.25 }
    })");
    EXPECT_EQ(MarkAlpha(), 0.75f);
    // Two transitions compete for `mark`: the press asks for 0.5 and the toggle's on state for
    // 0.75. While the toggle is on, 0.75 stays, and `face` shows that the press did arrive.
    input.Press({9, 9});
    EXPECT_EQ(FaceAlpha(), 0.5f);
    EXPECT_EQ(MarkAlpha(), 0.75f);
    // Lifting outside the control ends the press without a click, which would have switched the
    // toggle.
    input.Release({-99, 9});
    toggle->SetIsOn(false);
    Advance(0.2);
    EXPECT_EQ(MarkAlpha(), 0.25f);
    input.Press({9, 9});
    // Now that the toggle is off, the same press does show on `mark`.
    EXPECT_EQ(MarkAlpha(), 0.5f);

    object->SetActive(false);
    toggle->SetInteractable(false);
    object->SetActive(true);
    EXPECT_EQ(FaceAlpha(), 0.125f);
}

TEST_F(SveldControlsTest, OneDropdownNeverFadesAndTheOtherShowsItsList)
{
    Make<Dropdown>("SveldDropdown { Transitions { mode: Transitions.Alpha; target: mark; disabled: 0.25 } }")
        ->SetInteractable(false);
    EXPECT_EQ(MarkAlpha(), 0.25f);

    Make<Dropdown>(R"(SveldRichTextDropdown {
        listTemplate: SceneObject {}
        itemTemplate: SceneObject {}
        showHideTransitions: Transitions { mode: Transitions.Alpha; target: mark; show: 0.75; hide: 0.5 }
    })");
    // The first tap opens the list and plays `show`, to 0.75. The second closes it and plays
    // `hide`, to 0.5.
    for (const float alpha : {0.75f, 0.5f}) {
        Tap(object);
        Advance(0.2);
        EXPECT_EQ(MarkAlpha(), alpha);
    }
}

TEST_F(SveldControlsTest, AScrollViewStartsWhereItIsTold)
{
    // A start of 1.5 is held to 1, the end of the range. The start must also survive being tied to
    // a scrollbar, at both ends.
    const std::pair<QString, float> cases[] = {
        {"verticalStartPosition: 0.25", 0.25f},
        {"verticalStartPosition: 1.5; verticalScrollbar: bar", 1},
        {"verticalStartPosition: 0; verticalScrollbar: bar", 0},
    };
    for (const auto& [settings, position] : cases) {
        // The rows are made tall so that there is something to scroll. The bar is built in each
        // case, but only the last two connect it to the view.
        const auto* view = Make<SveldScrollRect>("SveldScrollRect { content: rows; " + settings + R"( }
            SceneObject { id: rows; sizeDelta: "0,1000" }
            SceneObject { SveldScrollbar { id: bar } })");
        Frames();
        EXPECT_NEAR(view->NormalizedPosition(1), position, 1e-4) << settings.toStdString();
    }
}

}
}
