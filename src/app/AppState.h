#pragma once

#include "host/core/Enum.h"

namespace Quorvane::Veltaro {

/// Where the app's flow stands.
VELTARO_ENUM(AppState, AppInitialization, BeforeLogIn, DoingVisionTest, FinishExerciseScreen, WelcomeScreen,
    PrepareForExercise, DoingExercise, Menu)

}
