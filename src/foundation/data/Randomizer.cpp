/*
 * Produces repeatable random numbers from a table of 55 entries and two positions that move
 * through it. The constructor fills and mixes the table from the seed, and InternalSample draws
 * one integer and writes it back as new state. The public methods scale such draws to their
 * ranges. Each draw moves the state on, so a change in the number of draws shifts everything that
 * follows.
 */
#include "foundation/data/Randomizer.h"

#include "host/core/Exception.h"

#include <chrono>
#include <limits>

namespace Quorvane::Utilities {
namespace {

constexpr int MBIG = 2147483647;
constexpr int MSEED = 161803398;
constexpr double DIV = 1.0 / MBIG;

int WrappingDifference(int a, int b)
{
    // Signed overflow is undefined in C++, so the subtraction is done unsigned, where it wraps.
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}

int Lifted(int value)
{
    // Moves a negative difference into the positive range: -5 becomes 2147483642.
    return value < 0 ? value + MBIG : value;
}

void CheckBounds(double minValue, double maxValue)
{
    if (minValue > maxValue)
        throw ArgumentOutOfRangeException("minValue must not be greater than maxValue");
}

int TickCount()
{
    return static_cast<int>(std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1));
}

}

Randomizer::Randomizer(int seed)
{
    // The smallest int has no positive counterpart, so it is treated as MBIG. Because of the
    // absolute value, 5 and -5 give the same sequence.
    int previous = MSEED - (seed == std::numeric_limits<int>::min() ? MBIG : std::abs(seed));
    _seedArray[55] = previous;
    for (int i = 1, next = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach each entry from 1 to
        // 54 exactly once.
        int& entry = _seedArray[21 * i % 55];
        entry = next;
        next = Lifted(WrappingDifference(previous, next));
        previous = entry;
    }
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i <= 55; ++i)
            _seedArray[i] = Lifted(WrappingDifference(_seedArray[i], _seedArray[1 + (i + 30) % 55]));
    }
}

Randomizer::Randomizer()
    : Randomizer(TickCount())
{
}

int Randomizer::NextInt(int maxValue)
{
    return static_cast<int>(NextDouble(maxValue));
}

int Randomizer::IntRange(int minValue, int maxValue)
{
    CheckBounds(minValue, maxValue);
    // Computed as double because the difference can exceed an int, as from -2000000000 to
    // 2000000000.
    const double range = static_cast<double>(maxValue) - minValue;
    const double sample = range <= MBIG ? Sample() : GetSampleForLargeRange();
    // Truncates before the minimum is added, so negative ranges round down too: for -2 to 3, a
    // sample of 0.5 gives 2.5, then 2, then 0. Equal bounds give the minimum.
    return static_cast<int>(static_cast<std::int64_t>(sample * range) + minValue);
}

float Randomizer::FloatRange(float minValue, float maxValue)
{
    CheckBounds(minValue, maxValue);
    return static_cast<float>((static_cast<double>(maxValue) - minValue) * Sample()) + minValue;
}

double Randomizer::NextDouble(double maxValue)
{
    if (maxValue < 0)
        throw ArgumentOutOfRangeException("maxValue must be greater than 0");
    return Sample() * maxValue;
}

double Randomizer::FloatRange(double minValue, double maxValue)
{
    CheckBounds(minValue, maxValue);
    return (maxValue - minValue) * Sample() + minValue;
}

void Randomizer::NextBytes(std::span<std::uint8_t> buffer)
{
    // Takes one whole draw per byte and keeps its lowest 8 bits.
    for (std::uint8_t& byte : buffer)
        byte = static_cast<std::uint8_t>(InternalSample());
}

double Randomizer::Sample()
{
    return InternalSample() * DIV;
}

int Randomizer::InternalSample()
{
    // Both positions run from 1 to 55 and then start again at 1, which skips entry 0.
    _inext = _inext % 55 + 1;
    _inextp = _inextp % 55 + 1;
    const int difference = WrappingDifference(_seedArray[_inext], _seedArray[_inextp]);
    // MBIG itself is ruled out, since Sample would then return 1.
    return _seedArray[_inext] = difference == MBIG ? MBIG - 1 : Lifted(difference);
}

double Randomizer::GetSampleForLargeRange()
{
    // The second draw only decides the sign. The sum runs from 0 to 4294967292, so the result
    // stays below 1. An overridden Sample has no effect here.
    const double magnitude = InternalSample();
    const double value = InternalSample() % 2 == 0 ? -magnitude : magnitude;
    return (value + 2147483646.0) / 4294967293.0;
}

}
