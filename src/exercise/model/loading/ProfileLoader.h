#pragma once

#include "exercise/model/loading/ExerciseFactory.h"
#include "exercise/model/loading/LoadRetries.h"

namespace Quorvane::Veltaro::ProfileLoader {

/// Fetches the profile's stimulus set, builds its selector and hands out the stimuli. The steps for which none is
/// left are taken out of the exercise. Raises ExerciseLoadException when the backend refuses a request, or sends
/// what makes no exercise.
Routine Load(std::shared_ptr<ExerciseDefinition> exercise, StimulusSetProfileInfo profile, LoadRetriesPtr retries);

}
