#pragma once

#include "exercise/model/ExerciseDefinition.h"

namespace Quorvane::Veltaro::InformationStepTests {

/// An exercise of six sample information pages.
ExercisePtr Create();

}
