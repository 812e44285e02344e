#pragma once

#include "foundation/Namespace.h"

#include <array>
#include <cstdint>
#include <span>

namespace Quorvane::Utilities {

/// Knuth's subtractive generator. A seed gives the same sequence on every device and in every version, which a
/// resumed exercise depends on. Upper bounds are exclusive; a refused bound draws nothing.
class Randomizer {
public:
    explicit Randomizer(int seed);
    /// Seeded with the system's millisecond count.
    Randomizer();
    virtual ~Randomizer() = default;

    int NextInt() { return InternalSample(); }
    int NextInt(int maxValue);
    int IntRange(int minValue, int maxValue);

    float NextFloat() { return static_cast<float>(Sample()); }
    float NextFloat(float maxValue) { return static_cast<float>(NextDouble(maxValue)); }
    float FloatRange(float minValue, float maxValue);

    double NextDouble() { return Sample(); }
    double NextDouble(double maxValue);
    double FloatRange(double minValue, double maxValue);

    void NextBytes(std::span<std::uint8_t> buffer);

protected:
    /// In [0, 1).
    virtual double Sample();

private:
    int InternalSample();
    double GetSampleForLargeRange();

    int _inext = 0;
    int _inextp = 21;
    /// Entry 0 is not used.
    std::array<int, 56> _seedArray{};
};

}
