/*
 * Checks that layout comes to rest, that a controller which never settles or throws does not hold
 * up the frame, and that a rebuild can be forced at once. A Sizer sits on a child of a vertical
 * group. A change of its rectangle marks the layout dirty again, so its width function decides
 * whether the passes come to an end.
 */
#include "host/layout/ContentSizeFitter.h"
#include "host/layout/HorizontalOrVerticalLayoutGroup.h"
#include "host/layout/LayoutElement.h"
#include "support/HostTest.h"

namespace Quorvane {
namespace {

/// Sizes its own object by a function of the present size, and counts the passes.
struct Sizer : LayoutBehaviour, ILayoutController {
    void OnRectChanged() override { MarkLayoutDirty(); }
    void SetLayout(int axis) override
    {
        // Width alone is set and counted, so the vertical pass leaves passes as it is.
        if (axis == 0) {
            ++passes;
            Object()->SetSizeWithCurrentAnchors(0, width(Object()->Size().x));
        }
    }

    std::function<float(float)> width = [](float present) { return present; };
    int passes = 0;
};

class LayoutRebuilderTest : public HostTest {
protected:
    LayoutRebuilderTest() { column->AddComponent<HorizontalOrVerticalLayoutGroup>(LayoutGroup::Axis::Vertical); }

    SceneObject* column = SceneObject::Create("column");
    SceneObject* child = SceneObject::Create("child", column);
    Sizer* sizer = child->AddComponent<Sizer>();
};

TEST_F(LayoutRebuilderTest, ComesToRestEvenWhenAFitterOverrulesItsGroup)
{
    sizer->width = [](float) { return 123.0f; };
    Frames();
    EXPECT_EQ(child->Size().x, 123);
    EXPECT_LE(std::exchange(sizer->passes, 0), 2);
    Frames(5);
    EXPECT_EQ(sizer->passes, 0);
}

TEST_F(LayoutRebuilderTest, ALayoutThatNeverSettlesOrThatFailsDoesNotStopTheFrame)
{
    auto* restless = SceneObject::Create("restless")->AddComponent<Sizer>();
    // Each pass changes the width and so asks for another; that Frames returns at all shows that
    // the passes are limited.
    restless->width = [](float present) { return present + 1; };
    sizer->width = [](float) -> float { throw std::runtime_error("boom"); };
    Frames();
    EXPECT_FALSE(TakeLog(LogType::Exception).isEmpty());
    EXPECT_GT(restless->passes, 1);
}

TEST_F(LayoutRebuilderTest, AForcedRebuildCanBeReadAtOnce)
{
    column->AddComponent<ContentSizeFitter>()->SetFit(1, ContentSizeFitter::FitMode::PreferredSize);
    auto* element = child->AddComponent<LayoutElement>();
    element->SetPreferredSize(1, 80);
    // Starting from the child also lays out its parent, and the column takes the 80 that the child
    // prefers.
    LayoutRebuilder::ForceRebuild(child);
    EXPECT_EQ(column->Size().y, 80);

    // An element outranks the group on the same object, even with a smaller size.
    column->AddComponent<LayoutElement>()->SetPreferredSize(1, 50);
    LayoutRebuilder::ForceRebuild(column);
    EXPECT_EQ(child->Size().y, 50);
}

}
}
