/*
 * Turns the difference between a reference screen and the actual one into a scale factor. Each
 * modifier reports a share to take away, negative where the size should grow, and CalculateFactor
 * subtracts their weighted mean from 1. Both screens come from the same source, either the
 * surrounding override or ResolutionMonitor.
 */
#include "ui/framework/sizing/SizeModifierCollection.h"

#include "host/values/Mathf.h"
#include "ui/framework/resolution/OverrideScreenProperties.h"
#include "ui/framework/resolution/ResolutionMonitor.h"

namespace Quorvane::SveldUi {

float SizeModifierCollection::SizeModifier::GetFactor(const Component* caller, Vector2 optimizedResolution,
    Vector2 actualResolution, float optimizedDpi, float actualDpi) const
{
    // A reference of 1000, an actual 2000 and an impact of 0.5 give 1 - 1.5 = -0.5, which is
    // growth by half. Equal values return before the division.
    const auto compare = [this](float optimized, float actual) {
        return optimized == actual || Impact == 0 ? 0 : 1 - Mathf::Lerp(1.0f, actual / optimized, Impact);
    };
    switch (Mode) {
    case ImpactMode::PixelHeight:
        return compare(optimizedResolution.y, actualResolution.y);
    case ImpactMode::PixelWidth:
        return compare(optimizedResolution.x, actualResolution.x);
    case ImpactMode::AspectRatio:
        return compare(optimizedResolution.x / optimizedResolution.y, actualResolution.x / actualResolution.y);
    case ImpactMode::InverseAspectRatio:
        return compare(optimizedResolution.y / optimizedResolution.x, actualResolution.y / actualResolution.x);
    case ImpactMode::Dpi:
        return compare(optimizedDpi, actualDpi);
    case ImpactMode::StaticMethod1:
    case ImpactMode::StaticMethod2:
    case ImpactMode::StaticMethod3:
    case ImpactMode::StaticMethod4:
    case ImpactMode::StaticMethod5:
        // The method returns a factor, so it is turned into a share here. Impact does not scale
        // it, but still counts in the weight.
        return 1
            - ResolutionMonitor::InvokeStaticMethod(
                Mode, caller, optimizedResolution, actualResolution, optimizedDpi, actualDpi);
    }
    return 0;
}

float SizeModifierCollection::CalculateFactor(const Component* caller, const QString& screenConfig) const
{
    const auto* replaced = OverrideScreenProperties::Around(caller ? caller->Object() : nullptr);
    const ScreenInfo optimized =
        replaced ? replaced->OptimizedOverride() : ResolutionMonitor::GetOpimizedScreenInfo(screenConfig);
    const ScreenInfo actual = replaced
        ? replaced->CurrentSize()
        : ScreenInfo{ResolutionMonitor::CurrentResolution(), ResolutionMonitor::CurrentDpi()};

    // Weights are relative to the strongest impact. If both of two modifiers see a doubled screen
    // at impacts 1 and 0.5, the sum is -1.5 and the weight 1.5, so the factor is 2.
    float largestImpact = 0;
    for (const SizeModifier& modifier : SizeModifiers)
        largestImpact = std::max(largestImpact, modifier.Impact);
    float sum = 0;
    float weight = 0;
    for (const SizeModifier& modifier : SizeModifiers) {
        sum += modifier.GetFactor(caller, optimized.Resolution, actual.Resolution, optimized.Dpi, actual.Dpi);
        weight += largestImpact > 0 ? modifier.Impact / largestImpact : 1;
    }
    // A zero sum skips the division, which also covers an empty list, whose weight is 0.
    const float factor = sum == 0 ? 1 : 1 - sum / weight;
    return ExponentialScale == 1 ? factor : std::pow(factor, ExponentialScale);
}

}
