/*
 * Drives the transitions that show a named state on a target, the named animations that move an
 * object between locations, and the rectangle data with its blending. Each fixture builds its
 * object from an inline template; the tests then set a state or start an animation, let frames
 * pass, and read the object itself. Frames last 1/64 s, which is why distances of 64 and counts
 * such as 16 or 33 frames give round numbers. The first frame of an animation shows its start, so
 * n + 1 frames show n steps.
 */
#include "ui/framework/states/Transitions.h"

#include "host/app/Screen.h"
#include "support/HostTest.h"
#include "support/InlineTemplate.h"
#include "ui/framework/resolution/ResolutionMonitor.h"
#include "ui/framework/states/TransitionKinds.h"

namespace Quorvane {
namespace {

// Build puts the newest object and its image into the two fields, where the checks of the first
// test read them when they are called, not when they are written down.
class TransitionsTest : public HostTest {
protected:
    /// An object with one target of every type, and transitions with these properties.
    Transitions* Build(const QString& properties)
    {
        // The properties are pasted into the open Transitions block, so they can name image,
        // animator, mover and box as their target by id.
        object = BuildBox({10, 10},
            R"(id: box
            SveldImage { id: image; materialType: "Hue Saturation Brightness" }
            Animator { id: animator
                AnimationTrack { trigger: "Tilt"; target: box; targetProperty: "angle"; keys: [[0, 30]] }
                AnimationTrack { trigger: "Tip"; target: box; targetProperty: "angle"; keys: [[0, 60]] }
            }
            LocationAnimations { id: mover; locations: ({ Up: { anchoredPosition: "0,8" } }); LocationAnimation { name: "Jump"; to: "Up" } }
            Transitions { )"
                + properties + "}");
        image = object->GetComponent<SveldImage>();
        return object->findChild<Transitions*>();
    }

    SceneObject* object = nullptr;
    SveldImage* image = nullptr;
};

TEST_F(TransitionsTest, EveryModeShowsItsState)
{
    // Each entry continues "mode: Transitions." and pairs it with a check that holds in the
    // pressed state only. A multiplier of 2 scales alpha along with the colour, and a multiplier
    // of 0 leaves the colour as authored instead of turning it black.
    const std::pair<QString, std::function<bool()>> cases[] = {
        {"ColorTint; target: image; pressed: 'red'; colorMultiplier: 2",
            [this] { return image->Tint() == Color(2, 0, 0, 2); }},
        {"ColorTint; target: image; pressed: 'red'; colorMultiplier: 0",
            [this] { return image->Tint() == Color(1, 0, 0); }},
        {"Color32Tint; target: image; pressed: 'blue'", [this] { return image->Tint() == Color(0, 0, 1); }},
        {"Alpha; target: image; pressed: 0.25", [this] { return image->Tint() == Color(1, 1, 1, 0.25f); }},
        {"SpriteSwap; target: image; pressed: 'icons/star.svg'", [this] { return image->Icon() == "star"; }},
        {"ObjectActiveness; target: box; pressed: false", [this] { return !object->IsActiveSelf(); }},
        {"Animation; target: animator; normal: 'Tip'; pressed: 'Tilt'", [this] { return object->Angle() == 30; }},
        {"MaterialProperty; target: image; propertyIndex: 2; pressed: 3",
            [this] { return image->GetMaterialPropertyValue(2) == 3; }},
        {"LocationAnimationTransition; target: mover; pressed: 'Jump'",
            [this] { return object->AnchoredPosition().y == 8; }},
    };
    for (const auto& [properties, isShown] : cases) {
        Transitions* transitions = Build("mode: Transitions." + properties);
        transitions->SetState("Normal", true);
        transitions->SetState("Selected", true);
        // Neither Normal nor Selected may look like Pressed, or the check after it would prove
        // nothing.
        EXPECT_FALSE(isShown()) << properties.toStdString();
        transitions->SetState("Pressed", true);
        Frames();
        EXPECT_TRUE(isShown()) << properties.toStdString();

        object->DestroyImmediately();
        transitions->SetState("Normal", false);
    }
}

TEST_F(TransitionsTest, AMaterialFadeTakesOverFromAnotherTransitionsFade)
{
    Transitions* slow = Build("mode: Transitions.MaterialProperty; target: image; on: 8; fadeDuration: 2");
    MaterialPropertyTransition quick({"Off"});
    // The second transition shares nothing with the first but the image, so the running fade has
    // to be found through the target.
    quick.SetTarget(image);
    quick.FadeDurtaion = 0.5f;

    slow->SetState("On", false);
    Advance(1);
    quick.Apply("Off", false);
    Advance(0.25);
    // One of two seconds took the value from 0 to 4. Half of the quick fade then leads from 4
    // towards 1, which is 2.5.
    EXPECT_EQ(image->GetMaterialPropertyValue(0), 2.5f);
    Advance(2);
    // The slow fade had a second left. Had it gone on, the value would have moved towards 8 again.
    EXPECT_EQ(image->GetMaterialPropertyValue(0), 1);

    // An inactive object cannot fade over frames, so the value is set at once although a fade is
    // asked for.
    object->SetActive(false);
    slow->SetState("On", false);
    EXPECT_EQ(image->GetMaterialPropertyValue(0), 8);
}

TEST_F(TransitionsTest, OnlyListedNamesCountAndComplementingSortsTheStates)
{
    Transitions* transitions = Build("mode: Transitions.Alpha; target: image; off: 0");
    transitions->ComplementStateNames({"Hide", "On"});
    transitions->SetState("Off", true);
    // Off is authored with 0 but is not among the names just given, so the image stays opaque.
    EXPECT_EQ(image->Tint().a, 1);

    QStringList names;
    for (const auto& state : transitions->TransitionStates()->GetStates())
        names += state.Name;
    // The authored state stays in front and the two missing ones follow in the order given.
    EXPECT_THAT(names, testing::ElementsAre("Off", "Hide", "On"));
}

class LocationAnimationsTest : public HostTest {
protected:
    LocationAnimationsTest()
    {
        // Leave begins with the first frame, which no test has run yet at this point, so its start
        // is noted too.
        for (LocationAnimation* animation : mover->Animations()) {
            animation->ActionBeforeStart->Connect(this, [this, animation] { events += "start " + animation->Name; });
            animation->ActionAfterFinish->Connect(this, [this, animation] { events += "end " + animation->Name; });
        }
    }

    // Declared before mover, whose initialiser reads it. Return and Snap have no "from", and Away
    // gives another position for landscape screens.
    SceneObject* object = BuildBox({10, 20}, R"(LocationAnimations {
        locations: ({ Home: {}, Away: { anchoredPosition: "64,0", angle: 720, configs: { Landscape: { anchoredPosition: "99,0" } } } })
        startUpAnimation: "Leave"
        LocationAnimation { name: "Leave"; from: "Home"; to: "Away"; keys: [[0, 0, 1], [1, 1, 1]] }
        LocationAnimation { name: "Return"; to: "Home"; keys: [[0, 0, 1], [1, 1, 1]] }
        LocationAnimation { name: "Pace"; from: "Home"; to: "Away"; keys: [[0, 0], [1, 1]]; postWrapMode: WrapMode.PingPong }
        LocationAnimation { name: "Snap"; to: "Away"; keys: [[0, 0]] }
    })");
    LocationAnimations* mover = object->GetComponent<LocationAnimations>();
    QStringList events;
};

TEST_F(LocationAnimationsTest, RunsOnceToItsEndAndIsNotRestarted)
{
    Frames(16);
    // Asking for the animation that is already running changes nothing: after 17 frames it is 16
    // steps in, at 64 * 16 / 64 = 16.
    mover->StartAnimation("Leave");
    Frames();
    EXPECT_FLOAT_EQ(object->AnchoredPosition().x, 16);
    // A quarter of 720 degrees. The angle is blended as a number, since as a rotation 720 would
    // equal 0 and nothing would turn.
    EXPECT_FLOAT_EQ(object->Angle(), 180);

    Advance(1);
    EXPECT_EQ(object->AnchoredPosition().x, 64);
    // Away names no size, so the object keeps its own.
    EXPECT_EQ(object->Size(), Vector2(10, 20));
    EXPECT_FALSE(mover->IsAnimating());
    EXPECT_THAT(events, testing::ElementsAre("start Leave", "end Leave"));
}

TEST_F(LocationAnimationsTest, AReplacementStartsWhereTheObjectIsAndItsFinishCanStartAnother)
{
    Frames(33);
    const std::vector<Action> next{[this] { mover->StartAnimation("Pace"); }};
    // Return sets out from the present 32, not from Away. At double speed, 16 steps cover half of
    // its second, which leaves 16.
    mover->StartAnimation("Return", 2, std::make_shared<LocationAnimationEvent>(this, next));
    Frames(17);
    EXPECT_FLOAT_EQ(object->AnchoredPosition().x, 16);

    Advance(5);
    EXPECT_TRUE(mover->IsAnimating());
    // A replaced animation notes no end, and neither does Return, whose finish went to the event
    // passed in. Pace swings to and fro, so it is still running after five seconds.
    EXPECT_THAT(events, testing::ElementsAre("start Leave", "start Return", "start Pace"));
}

TEST_F(LocationAnimationsTest, WithoutACurveItJumpsToTheScreensOwnLocation)
{
    Screen::SetSize({1920, 1080});
    // No frame runs in this test, so the monitor is told by hand that the screen is now landscape.
    ResolutionMonitor::Update();
    mover->StartAnimation("Snap");
    EXPECT_EQ(object->AnchoredPosition().x, 99);
    EXPECT_FALSE(mover->IsAnimating());
    // A jump raises neither a start nor an end, and Leave has not begun without a frame.
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST(RectTransformDataTest, OffsetsMoveOneCornerAndBlendsTakeTheShorterArc)
{
    RectTransformData from;
    from.Pivot = {0.5f, 1};
    from.SetOffsetMin({-50, -70});
    from.SetOffsetMax({50, -20});
    EXPECT_EQ(from.OffsetMin(), Vector2(-50, -70));
    // The size is max minus min, {100, 50}. The position is that of the pivot: -50 + 0.5 * 100 = 0
    // across and -70 + 1 * 50 = -20 upwards.
    EXPECT_EQ(from.ToString(), "RectTransformData: sizeDelta {100, 50} - anchoredPosition {0, -20}");

    RectTransformData to;
    from.SetRotation(Quaternion::Euler({0, 0, 350}));
    to.SetRotation(Quaternion::Euler({0, 0, 50}));
    // From 350 to 50 the short way is 60 degrees through 0, so the middle is 20. A plain mean
    // would be 200.
    EXPECT_NEAR(RectTransformData::Lerp(from, to, 0.5f).Rotation().EulerAngles().z, 20, 1e-3);
    EXPECT_EQ(RectTransformData::Lerp(from, to, -1).SizeDelta.x, 100);
    // Clamping holds a blend of -1 at the first value. Unclamped it goes as far beyond: 100 - (0 -
    // 100) = 200.
    EXPECT_EQ(RectTransformData::LerpUnclamped(from, to, -1).SizeDelta.x, 200);
}

}
}
