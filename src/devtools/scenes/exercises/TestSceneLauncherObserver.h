#pragma once

#include "app/events/AppCycleEvents.h"
#include "app/events/ExerciseEvents.h"
#include "foundation/events/BaseObserver.h"

namespace Quorvane::Veltaro {

/// Runs an assignment as the test subject, and returns to the launcher when any exercise ends.
class TestSceneLauncherObserver : public BaseObserver<TestSceneLauncherObserver, ExerciseEvents, AppCycleEvents> {
public:
    /// The launcher scene's page.
    void ShowLauncher();
    /// Does nothing unless the text is a number.
    void StartExercise(const QString& input);

private:
    void Initialize() override;
    Routine StartExerciseRoutine(QString input, int id);
    void ReturnToLauncherScene();

    /// What the field holds when the launcher opens next.
    QString _input;
};

}
