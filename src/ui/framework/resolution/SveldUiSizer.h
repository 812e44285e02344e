#pragma once

#include "host/scene/Component.h"
#include "host/values/Vector.h"
#include "ui/framework/Namespace.h"

/// The app's own scaling rule.
namespace Quorvane::Veltaro::SveldUiSizer {

/// Compares the geometric means of width and height, so that a design covers the same share of every screen.
float VeltaroSpecialSizing(const Component* caller, Vector2 optimizedResolution, Vector2 actualResolution,
    float optimizedDpi, float actualDpi);

float CalculateSize(float optimizedValue, float actualValue);

}
