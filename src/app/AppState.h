#pragma once

#include "host/core/Enum.h"

namespace Quorvane::Veltaro {

/// Where the app's flow stands.
VELTARO_ENUM(AppState, AppInitialization, BeforeLogIn, DoingVisionTest, FinishExerciseScreen, WelcomeScreen,
    PrepareForExercise, DoingExercise, Menu)

/// From the request of a new exercise, or the load of one resumed, to its end. The vision test runs as any exercise
/// does, in DoingExercise: DoingVisionTest keeps its place among the values, but nothing sets it.
constexpr bool IsInExercise(AppState state)
{
    return state == AppState::PrepareForExercise || state == AppState::DoingExercise;
}

}
