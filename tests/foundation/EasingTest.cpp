/*
 * Checks the easing curves, called with start, end and progress, and their derivatives. The first
 * test compares the ends of each curve and its symmetry with a partner, the second pins single
 * values, and the third compares rates with slopes measured on the curves. The first and third
 * choose tolerance, partner or scale by the enumerator's name, so renaming an Ease can change what
 * is checked.
 */
#include "foundation/values/EasingFunction.h"
#include "support/HostTest.h"

namespace Quorvane {
namespace {

using namespace EasingFunction;

TEST(Easing, CurvesJoinTheirEndsAndMirrorEachOther)
{
    for (const Ease ease : EnumValues<Ease>()) {
        const QString name = EnumName(ease);
        SCOPED_TRACE(qPrintable(name));
        const Function curve = GetEasingFunction(ease);
        // Expo curves miss their ends slightly: 1/1024 of the range of 10 is nearly 0.01.
        const float tolerance = name.endsWith("Expo") ? 0.01f : 1e-5f;
        EXPECT_NEAR(curve(2, 12, 0), 2, tolerance);
        EXPECT_NEAR(curve(2, 12, 1), 12, tolerance);

        if (!name.startsWith("Ease"))
            continue;
        const bool isInOut = name.contains("InOut");
        // Relies on each In standing directly before its Out in the enumeration. InOut is tested
        // first because such a name contains Out too, and it mirrors itself.
        const Function mirror = GetEasingFunction(Ease(static_cast<int>(ease)
            + (isInOut                     ? 0
                    : name.contains("Out") ? -1
                                           : 1)));
        // Points equally far from opposite ends add up to 2 + 12.
        EXPECT_NEAR(curve(2, 12, 0.3f) + mirror(2, 12, 0.7f), 14, 1e-4f);
    }
}

TEST(Easing, KnownValues)
{
    // Progress beyond 1 is carried on by EaseInQuad, 2 squared being 4, but stopped at 1 by
    // Linear. The numbers 32 and -1 must give what EaseInQuad gives.
    const std::tuple<Ease, float, float> cases[] = {{Ease::EaseInQuad, 2, 4}, {Ease(32), 2, 4}, {Ease(-1), 2, 4},
        {Ease::Linear, 1.5f, 1}, {Ease::EaseInCubic, 0.5f, 0.125f}, {Ease::EaseInOutQuart, 0.25f, 0.03125f},
        {Ease::EaseInQuint, 0.5f, 0.03125f}, {Ease::EaseInExpo, 0, 1 / 1024.0f}, {Ease::EaseInCirc, 0.6f, 0.2f},
        {Ease::EaseOutBounce, 0.5f, 0.765625f}, {Ease::EaseInBack, 0.5f, -0.0876975f},
        {Ease::EaseOutElastic, 0.15f, 1.353553f}, {Ease::Spring, 0.5f, 1.051016f}};
    for (const auto& [ease, progress, expected] : cases)
        EXPECT_NEAR(GetEasingFunction(ease)(0, 1, progress), expected, 1e-4f) << qPrintable(EnumName(ease));
}

TEST(Easing, RatesAreTheSlopesOfTheirCurves)
{
    // These four have formulas of their own.
    const std::map<Ease, float> atPointThree{{Ease::Spring, 2.6787f}, {Ease::EaseInOutSine, 1.8466f},
        {Ease::EaseInElastic, 36.2218f}, {Ease::EaseInOutElastic, 0.1417f}};
    for (const Ease ease : EnumValues<Ease>()) {
        SCOPED_TRACE(qPrintable(EnumName(ease)));
        const Function curve = GetEasingFunction(ease);
        const Function rate = GetEasingFunctionDerivative(ease);
        if (atPointThree.contains(ease)) {
            EXPECT_NEAR(rate(2, 4, 0.3f), atPointThree.at(ease), 1e-3f);
            continue;
        }
        // The rate expected of an InOut curve is half its measured slope.
        const float scale = EnumName(ease).contains("InOut") ? 0.5f : 1;
        for (const float at : {0.2f, 0.8f})
            EXPECT_NEAR(rate(2, 4, at), scale * (curve(2, 4, at + 0.001f) - curve(2, 4, at - 0.001f)) / 0.002f, 0.01f);
    }
}

}
}
