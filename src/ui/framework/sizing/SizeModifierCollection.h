#pragma once

#include "host/scene/Component.h"
#include "host/values/Vector.h"
#include "ui/framework/resolution/ImpactMode.h"

namespace Quorvane::SveldUi {

/// A scaling rule: turns the difference between the real screen and a reference screen into a factor.
struct SizeModifierCollection {
    struct SizeModifier {
        ImpactMode Mode = ImpactMode::PixelHeight;
        /// 0 to 1.
        float Impact = 1;

        /// By how much this comparison shrinks a size: 0 leaves it as it is.
        float GetFactor(const Component* caller, Vector2 optimizedResolution, Vector2 actualResolution,
            float optimizedDpi, float actualDpi) const;
    };

    /// The weighted mean of the modifiers, against the reference screen of `screenConfig`. An
    /// OverrideScreenProperties around `caller`, which may be null, replaces both screens.
    float CalculateFactor(const Component* caller, const QString& screenConfig) const;

    std::vector<SizeModifier> SizeModifiers;
    float ExponentialScale = 1;
};

}
