#pragma once

#include "rest/records/shared/Enums.h"

namespace Quorvane::Veltaro::StarsRatingConverter {

/// From 0 to 3. Absent for a paradigm that earns no stars.
std::optional<int> GetNumberOfStars(Api::Enums::ScoredParadigm paradigm, double score);

}
