/*
 * Checks the scene tree: component callbacks, scene loads, the geometry of templates, moves
 * between parents, and signals. Recorder adds the name of each callback to the fixture's list, and
 * TakeCalls joins and empties that list, so a check sees only what happened since the last one.
 * Frames run between the steps, because starts, updates and the end of a destroyed object come
 * with them. The fixture clears the scene in its destructor, while the list that recorders write
 * to still exists.
 */
#include "host/scene/Scene.h"

#include "host/app/Screen.h"
#include "host/app/Templates.h"
#include "host/core/Exception.h"
#include "support/HostTest.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;

struct Recorder : Component {
    explicit Recorder(QStringList* calls)
        : calls(calls)
    {
    }
    void OnCreate() override { *calls += "create"; }
    void OnEnable() override { *calls += "enable"; }
    void OnStart() override { *calls += "start"; }
    void OnUpdate() override { *calls += "update"; }
    void OnDisable() override { *calls += "disable"; }
    void OnDestroy() override { *calls += "destroy"; }
    QStringList* calls;
};

struct Failing : Component {
    void OnUpdate() override { throw Exception("update"); }
};

class SceneTest : public HostTest {
protected:
    ~SceneTest() override { Scene::Clear(); }
    QString TakeCalls() { return std::exchange(calls, {}).join(' '); }
    QStringList calls;
};

TEST_F(SceneTest, CallbacksFollowTheActivityOfTheBranch)
{
    SceneObject* parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    // Under an inactive parent the component gets no callback at all, not even the one for its
    // creation.
    const Ref<Recorder> recorder = SceneObject::Create("Child", parent)->AddComponent<Recorder>(&calls);
    Frames();
    EXPECT_EQ(TakeCalls(), "");

    parent->SetActive(true);
    Frames(2);
    EXPECT_EQ(TakeCalls(), "create enable start update update");

    recorder->SetEnabled(false);
    Frames();
    recorder->SetEnabled(true);
    // Destruction waits for the next frame: the recorder is updated once more, then disabled and
    // destroyed, and only then does the reference turn empty.
    parent->Destroy();
    EXPECT_EQ(TakeCalls(), "disable enable");
    EXPECT_TRUE(recorder);
    Frames();
    EXPECT_EQ(TakeCalls(), "update disable destroy");
    EXPECT_FALSE(recorder);
}

TEST_F(SceneTest, AFailingComponentDoesNotStopTheFrame)
{
    SceneObject* object = SceneObject::Create("Object");
    // Added before the recorder, so the recorder's update is reached only if the frame carries on
    // after the exception.
    object->AddComponent<Failing>();
    object->AddComponent<Recorder>(&calls);
    Frames();
    EXPECT_EQ(TakeCalls(), "create enable start update");
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre("Exception: update"));
}

TEST_F(SceneTest, LoadingKeepsOnlySurvivors)
{
    SceneObject::Create("Old");
    SceneObject::Create("Survivor")->SetSurvivesSceneLoads(true);
    Scene::Load("Next", [] { SceneObject::Create("New"); });
    Frames();
    EXPECT_FALSE(Scene::Find("Old"));
    EXPECT_THAT(Scene::Root().Children(), ElementsAre(Scene::Find("Survivor"), Scene::Find("New")));
}

TEST_F(SceneTest, ATemplatesRectanglesFollowTheScreenWithYPointingUp)
{
    SceneObject* outer = Templates::Instantiate("tests/Nested.qml");
    SceneObject* corner = outer->Find("Corner");
    EXPECT_FALSE(outer->Find("Hidden")->IsActiveInHierarchy());

    // The corner measures 100 by 50 and sits at the top right. Its item position counts y
    // downwards and is (620, 0), while its world corners count upwards, from 1280 - 50 = 1230 to
    // 1280.
    Screen::SetSize({720, 1280});
    EXPECT_EQ(corner->position(), QPointF(620, 0));
    EXPECT_THAT(corner->WorldCorners(),
        ElementsAre(Vector2(620, 1230), Vector2(620, 1280), Vector2(720, 1280), Vector2(720, 1230)));
    // Measured from the middle of the screen to the pivot at the top right: 720 - 360 and 1280 -
    // 640.
    EXPECT_EQ(corner->LocalPosition(), Vector2(360, 640));

    corner->SetLocalScale({2, 1, 1});
    corner->SetAngle(90);
    // From the pivot (720, 1280) the bottom left corner lies at (-100, -50). Doubling x gives
    // (-200, -50), a quarter turn anticlockwise gives (50, -200), and the sum is (770, 1080). The
    // next line goes the same way back.
    EXPECT_EQ(corner->WorldCorners()[0], Vector2(770, 1080));
    EXPECT_EQ(corner->WorldToLocal({770, 1080}), Vector2(-100, -50));
    EXPECT_THROW(Templates::Instantiate("tests/Missing.qml"), Exception);
}

TEST_F(SceneTest, MovingAnObjectKeepsOrderAndPlacement)
{
    SceneObject* half = SceneObject::Create("Half");
    half->SetAnchorMin({0.5f, 0.5f});
    SceneObject* first = SceneObject::Create("First", half);
    SceneObject* moved = SceneObject::Create("Moved");
    const auto corners = moved->WorldCorners();

    moved->SetParent(half, true);
    // An index below zero counts as the front.
    moved->SetSiblingIndex(-3);
    EXPECT_EQ(moved->WorldCorners(), corners);
    EXPECT_THAT(half->Children(), ElementsAre(moved, first));
    // Qt Quick paints siblings in the order of its own child list, so that list has to agree with
    // Children.
    EXPECT_THAT(half->childItems(), ElementsAre(moved, first));
    // A parent cannot go below its own child, as that would close a loop.
    EXPECT_THROW(half->SetParent(moved), ArgumentException);
}

TEST_F(SceneTest, ASignalSkipsHandlersThatWentAwayWhileItWasRaised)
{
    Signal<> signal;
    auto gone = std::make_unique<Tracked>();
    const Tracked disconnected;
    // While the signal is being raised, this handler removes both handlers behind it, one by
    // destroying its receiver and one by disconnecting it, and adds a new one.
    signal.Connect(this, [&] {
        gone.reset();
        signal.Disconnect(&disconnected);
        signal.Connect(this, [&] { calls += "late"; });
    });
    signal.Connect(gone.get(), [&] { calls += "gone"; });
    signal.Connect(&disconnected, [&] { calls += "disconnected"; });
    signal();
    // A handler added during a raise has to wait for the next one. That raise adds another in
    // turn, which again waits, so "late" appears once.
    EXPECT_EQ(TakeCalls(), "");
    signal();
    EXPECT_EQ(TakeCalls(), "late");
}

}
}
