#pragma once

/// Random numbers that differ from run to run. Main thread only, and not for secrets.
namespace Quorvane::Random {

/// In [min, max), or `min` when that range is empty.
int IntRange(int min, int max);
float FloatRange(float min, float max);
/// From 0 to 1.
float Value();

/// Makes the draws repeatable, for tests and the robot.
void Seed(unsigned seed);

}
