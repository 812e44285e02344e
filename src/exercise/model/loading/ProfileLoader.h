#pragma once

#include "exercise/model/loading/ExerciseFactory.h"

namespace Quorvane::Veltaro::ProfileLoader {

/// Fetches the profile's stimulus set, builds its selector and hands out the stimuli. The steps for which none is
/// left are taken out of the exercise. Raises ExerciseLoadException.
Routine Load(std::shared_ptr<ExerciseDefinition> exercise, StimulusSetProfileInfo profile);

}
