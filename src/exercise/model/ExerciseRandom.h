#pragma once

#include "foundation/data/Randomizer.h"

#include <QString>

/// The choices that a resume must repeat. Study data depends on the seeds and on the number and order of the draws.
namespace Quorvane::Veltaro::ExerciseRandom {

/// The same on every run and device.
int StableHash(QStringView text);
/// For the present user and study.
int Seed(int assignmentId);

/// That of the current exercise. Raises InvalidOperationException without one.
Randomizer& Generator();
/// A draw of Generator from [min, max).
int IntRange(int min, int max);

}
