/*
 * Computes a size number by number: each index gets a factor from its own modifier collection,
 * multiplies the authored number by it and clamps the product to the bounds. The result stays in
 * _value until the next calculation or override. SetSize goes the other way and changes the
 * authored size.
 */
#include "ui/framework/sizing/ScreenDependentSize.h"

#include "host/values/Mathf.h"

namespace Quorvane::SveldUi {

template <class T, int Count>
ScreenDependentSize<T, Count>::ScreenDependentSize(T optimized, T min, T max)
    : OptimizedSize(optimized)
    , MinSize(min)
    , MaxSize(max)
    , _value(optimized)
{
    // Each rule starts with one modifier at full impact, which makes the size proportional to that
    // screen dimension.
    for (SizeModifierCollection& rule : _modifiers)
        rule.SizeModifiers.push_back({std::is_same_v<T, Margin> ? ImpactMode::PixelWidth : ImpactMode::PixelHeight});
}

template <class T, int Count>
T ScreenDependentSize<T, Count>::CalculateSize(const Component* caller)
{
    UpdateSize(caller);
    return _value;
}

template <class T, int Count>
void ScreenDependentSize<T, Count>::UpdateSize(const Component* caller)
{
    for (int index = 0; index < Count; ++index)
        AdjustSize(_modifiers[index].CalculateFactor(caller, ScreenConfigName), index);
}

template <class T, int Count>
void ScreenDependentSize<T, Count>::SetSize(const Component* caller, T size)
{
    for (int index = 0; index < Count; ++index) {
        // A factor of 0 cannot be divided out, so that number keeps its authored value. With a
        // factor of 0.5, a size of 40 is stored as 80.
        if (const float factor = _modifiers[index].CalculateFactor(caller, ScreenConfigName); factor != 0)
            SetElement(OptimizedSize, index, Element(size, index) * (1 / factor));
    }
    _value = size;
}

template <class T, int Count>
float ScreenDependentSize<T, Count>::GetSize(float factor, float optimized, float min, float max)
{
    // A factor of 1.5 on 100 gives 150, which a maximum of 120 cuts to 120.
    return Mathf::Clamp(factor * optimized, min, max);
}

template <class T, int Count>
float ScreenDependentSize<T, Count>::Element(const T& size, [[maybe_unused]] int index)
{
    if constexpr (Count == 1)
        return size;
    else
        return static_cast<float>(size[index]);
}

template <class T, int Count>
void ScreenDependentSize<T, Count>::SetElement(T& size, [[maybe_unused]] int index, float element)
{
    if constexpr (Count == 1)
        size = element;
    else if constexpr (std::is_same_v<T, Margin>)
        size[index] = Mathf::RoundToInt(element);
    else
        size[index] = element;
}

template <class T, int Count>
void ScreenDependentSize<T, Count>::AdjustSize(float factor, int index)
{
    SetElement(_value, index,
        GetSize(factor, Element(OptimizedSize, index), Element(MinSize, index), Element(MaxSize, index)));
}

// The member bodies are defined in this source, so a new value type needs its own instantiation
// here to link.
template class ScreenDependentSize<float, 1>;
template class ScreenDependentSize<Vector2, 2>;
template class ScreenDependentSize<Vector3, 3>;
template class ScreenDependentSize<Margin, 4>;

}
