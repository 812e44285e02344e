#pragma once

#include "ui/framework/resolution/SizeConfigCollection.h"
#include "ui/framework/sizing/Margin.h"
#include "ui/framework/sizing/SizeModifierCollection.h"

#include <array>

namespace Quorvane::SveldUi {

/// A size of `Count` numbers that is authored for a reference screen and computed for the real one.
template <class T, int Count>
class ScreenDependentSize : public IScreenConfigConnection {
public:
    using Value = T;
    static constexpr int Dimensions = Count;

    /// Margins start out following the screen's width, all others its height.
    ScreenDependentSize(T optimized, T min, T max);

    T CalculateSize(const Component* caller);
    void UpdateSize(const Component* caller);
    /// Works the authored size out backwards, so that it gives `size` on the present screen. Ignores the bounds.
    void SetSize(const Component* caller, T size);
    T LastCalculatedSize() const { return _value; }
    void OverrideLastCalculatedSize(T value) { _value = value; }

    /// One rule for each number: x, y, z, or left, right, top, bottom.
    std::array<SizeModifierCollection, Count>& GetModifiers() { return _modifiers; }
    static float GetSize(float factor, float optimized, float min, float max);

    static float Element(const T& size, int index);
    /// The side of a margin is rounded.
    static void SetElement(T& size, int index, float element);

    T OptimizedSize;
    T MinSize;
    T MaxSize;

private:
    void AdjustSize(float factor, int index);

    T _value;
    std::array<SizeModifierCollection, Count> _modifiers;
};

using FloatSizeModifier = ScreenDependentSize<float, 1>;
using Vector2SizeModifier = ScreenDependentSize<Vector2, 2>;
using Vector3SizeModifier = ScreenDependentSize<Vector3, 3>;
using MarginSizeModifier = ScreenDependentSize<Margin, 4>;

using FloatSizeConfigCollection = SizeConfigCollection<FloatSizeModifier>;
using Vector2SizeConfigCollection = SizeConfigCollection<Vector2SizeModifier>;
using Vector3SizeConfigCollection = SizeConfigCollection<Vector3SizeModifier>;
using MarginSizeConfigCollection = SizeConfigCollection<MarginSizeModifier>;

}
