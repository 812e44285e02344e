/*
 * Checks that network error popups stay quiet as long as at least one hold lives, and that a hold
 * ends once, however it is moved, overwritten or released.
 */
#include "app/NetworkErrorPopups.h"
#include "host/scene/Scene.h"
#include "support/HostTest.h"

namespace Quorvane::Veltaro {
namespace {

using ScopedHoldTest = HostTest;

TEST_F(ScopedHoldTest, QuietLastsWhileAnyHoldLivesAndAMovedHoldEndsOnce)
{
    std::optional<ScopedHold> first = NetworkErrorPopups::Quiet();
    ScopedHold second = NetworkErrorPopups::Quiet();
    first.reset();
    EXPECT_TRUE(NetworkErrorPopups::AreQuiet());

    ScopedHold moved = std::move(second);
    // Overwriting the moved-from hold must not end the one that moved on.
    second = ScopedHold();
    EXPECT_TRUE(NetworkErrorPopups::AreQuiet());
    moved = NetworkErrorPopups::Quiet();
    EXPECT_TRUE(NetworkErrorPopups::AreQuiet());
    moved.Release();
    moved.Release();
    EXPECT_FALSE(NetworkErrorPopups::AreQuiet());
}

TEST_F(ScopedHoldTest, AClearedSceneDropsEveryHoldAndThoseFromBeforeCountNoMore)
{
    ScopedHold before = NetworkErrorPopups::Quiet();
    Scene::Clear();
    EXPECT_FALSE(NetworkErrorPopups::AreQuiet());

    const ScopedHold after = NetworkErrorPopups::Quiet();
    // Its hold went with the scene, so releasing it must not take away the newer one.
    before.Release();
    EXPECT_TRUE(NetworkErrorPopups::AreQuiet());
}

}
}
