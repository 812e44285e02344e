/*
 * One engine, seeded from the random device on first use, feeds every draw here, so Seed decides
 * what all the later ones return.
 */
#include "host/values/Random.h"

#include "host/values/Mathf.h"

#include <random>

namespace Quorvane::Random {
namespace {

std::mt19937& Engine()
{
    static std::mt19937 engine(std::random_device{}());
    return engine;
}

}

int IntRange(int min, int max)
{
    // The distribution includes both ends and must not be given an empty range: (0, 3) draws 0, 1
    // or 2.
    return min < max ? std::uniform_int_distribution(min, max - 1)(Engine()) : min;
}

float FloatRange(float min, float max)
{
    return Mathf::LerpUnclamped(min, max, Value());
}

float Value()
{
    return std::uniform_real_distribution<float>()(Engine());
}

void Seed(unsigned seed)
{
    Engine().seed(seed);
}

}
