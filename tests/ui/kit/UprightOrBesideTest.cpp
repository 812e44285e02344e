/*
 * Takes the choice between the upright and the beside arrangement through its steps, without any
 * scene. Begin arranges for a window, and Follow is then told how much is hidden, which may start
 * a trial of beside and, at the next call, end it. The window and the state of the trial are kept
 * between calls, so their order matters.
 */
#include "ui/kit/fitting/UprightOrBeside.h"

#include <gtest/gtest.h>

namespace Quorvane::Veltaro {
namespace {

// Each case: the window, then what is hidden upright and what beside, and how it ends.
TEST(UprightOrBesideTest, BesideIsKeptOnlyOnAWindowOnItsSideAndWhereItHidesLessThanUpright)
{
    const struct {
        const char* name;
        Vector2 window;
        float hiddenUpright;
        float hiddenBeside;
        bool tried;
        bool beside;
    } cases[] = {
        {"all shows upright", {915, 412}, 0, 0, false, false},
        {"beside shows more", {915, 412}, 120, 30, true, true},
        {"beside shows all", {915, 412}, 120, 0, true, true},
        {"beside shows no more", {915, 412}, 120, 120, true, false},
        {"beside shows less", {1280, 720}, 40, 90, true, false},
        {"upright window", {412, 915}, 300, 0, false, false},
    };
    for (const auto& [name, window, hiddenUpright, hiddenBeside, tried, beside] : cases) {
        SCOPED_TRACE(name);
        std::vector<bool> arranged;
        // Plays the part of the layout: it records each arrangement and reports whether it differs
        // from the last, with the first counting as a change.
        UprightOrBeside fitting([&](bool isBeside) {
            const bool changes = arranged.empty() || arranged.back() != isBeside;
            arranged.push_back(isBeside);
            return changes;
        });
        EXPECT_TRUE(fitting.Begin(window));
        EXPECT_FALSE(fitting.Begin(window)) << "Arranged already for this window.";
        EXPECT_EQ(fitting.Follow(window, hiddenUpright), tried);
        if (tried) {
            EXPECT_TRUE(fitting.IsBeside());
            // The second report decides: 30 hidden against 120 keeps beside, while 120 against 120
            // or 90 against 40 turns back to upright.
            EXPECT_EQ(fitting.Follow(window, hiddenBeside), !beside);
        }
        EXPECT_EQ(fitting.Tried(), UprightOrBeside::Trial::Done);
        EXPECT_EQ(fitting.IsBeside(), beside);
        EXPECT_FALSE(fitting.Follow(window, 500)) << "A trial is made once for each window.";
        EXPECT_EQ(fitting.IsBeside(), beside);

        // Another window begins it anew, upright, as does a new content.
        EXPECT_TRUE(fitting.Follow({window.y, window.x}, 0));
        // Swapping the sides makes it a different window, so the earlier outcome no longer holds.
        EXPECT_FALSE(fitting.IsBeside());
        EXPECT_EQ(fitting.Tried(), UprightOrBeside::Trial::Upright);
        fitting.Forget();
        EXPECT_EQ(fitting.ArrangedFor(), std::nullopt);
        fitting.Begin(window);
        EXPECT_EQ(fitting.ArrangedFor(), window);
    }
}

}
}
