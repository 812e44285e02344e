#pragma once

#include "app/events/AppCycleEvents.h"
#include "app/events/ExerciseEvents.h"
#include "exercise/run/Pauses.h"
#include "foundation/events/BaseObserver.h"
#include "host/core/Signal.h"
#include "rest/records/sessions/Assignments.h"

namespace Quorvane::Veltaro {

/// Runs an assignment from the participant's "start" or "resume" until its session is closed.
class ExerciseObserver : public BaseObserver<ExerciseObserver, ExerciseEvents, AppCycleEvents> {
public:
    static constexpr float MAX_WAIT_FOR_QUEUE_DURATION = 3;

    bool CanPause() const { return _pauses.CanPause(); }
    void AddPause(DateTimeOffset start, DateTimeOffset end) { _pauses.Add(start, end); }

    /// After the last step it waits for the answers to be delivered, and completes the exercise.
    void TryShowNextStep();
    /// Closes the session, and ends the exercise whatever the backend says.
    void FinishExercise();
    /// Whether the current exercise has been worked through, so that only its session is left to close.
    static bool IsNoStepLeft();

    /// The home screen is to fade out its overlay and go.
    Signal<> LeavingHomeScreen;

protected:
    void Initialize() override;

private:
    struct Request {
        int assignmentId;
        bool isTest;
        bool isResume;
    };

    void StartOrResumeExercise(const ExerciseRequestArgs& args);
    void CheckConnectionThenLoad(Request request);
    Routine Load(Request request);
    void UseAssignment(const Api::AssignmentStepsResponse& assignment, Request request);
    void Prepare(bool isResume);
    Routine WaitForAnswerQueue();
    void OnExerciseCompleted();
    void OnLoggedOut();

    void ShowLoadExerciseError(Request request);
    void ShowRetryPopup(const QString& textKey, Action tryAgain);

    Pauses _pauses;
    RoutineHandle _loading;
    RoutineHandle _waitingForQueue;
    bool _isFinishing = false;
};

}
