/*
 * Creates an exercise, announces its loading progress if asked to, downloads its images, and then
 * prepares the exercise and broadcasts its start.
 */
#include "devtools/scenes/exercises/DummyExercise.h"

#include "app/events/ExerciseEvents.h"
#include "app/localization/Loca.h"
#include "foundation/events/EventManager.h"
#include "rest/client/ApiEvents.h"

namespace Quorvane::Veltaro {

void DummyExercise::OnStart()
{
    const ExercisePtr exercise = _create();
    if (_showsProgress) {
        Broadcast(this, ApiEvents::StartLoadingProgress,
            StartLoadingArgs(exercise->CountImagesToLoad(), Loca::Get("exercise_loading_text").ToString()));
    }
    // The callback holds its own ExercisePtr, so the exercise lasts until the download is done.
    exercise->Loader().DownloadImages(Bind(this, [this, exercise] { StartExercise(*exercise); }), {}, false);
}

void DummyExercise::StartExercise(ExerciseDefinition& exercise)
{
    // Comes before the broadcasts, so that listeners meet a prepared exercise. The end of loading
    // is announced even if no start was.
    exercise.PrepareForStart();
    Broadcast(this, ApiEvents::EndLoadingProgress);
    Broadcast(this, ExerciseEvents::ExerciseStarted);
}

}
