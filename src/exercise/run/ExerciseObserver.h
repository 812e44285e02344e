#pragma once

#include "app/events/AppCycleEvents.h"
#include "app/events/ExerciseEvents.h"
#include "exercise/run/Pauses.h"
#include "foundation/events/BaseObserver.h"
#include "host/core/Signal.h"
#include "rest/client/Outcome.h"
#include "rest/records/sessions/Assignments.h"

namespace Quorvane::Veltaro {

class ExerciseDefinition;

/// Runs an assignment from the participant's "start" or "resume" until its session is closed.
class ExerciseObserver : public BaseObserver<ExerciseObserver, ExerciseEvents, AppCycleEvents> {
public:
    static constexpr float MAX_WAIT_FOR_QUEUE_DURATION = 3;

    bool CanPause() const { return _pauses.CanPause(); }
    void AddPause(DateTimeOffset start, DateTimeOffset end) { _pauses.Add(start, end); }

    /// After the last step it waits for the answers to be delivered, and completes the exercise.
    void TryShowNextStep();
    /// Closes the session that the run holds, and ends the exercise whatever the backend says.
    void FinishExercise();
    /// Whether the current exercise has been worked through, so that only its session is left to close.
    static bool IsNoStepLeft();
    /// Whether the current exercise runs in a session of the backend. A test run and an exercise that was built
    /// without an assignment have none, and send nothing that belongs to one.
    bool HoldsSession() const;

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
    void Prepare(Request request);
    Routine WaitForAnswerQueue();
    void OnExerciseCompleted();
    void OnLoggedOut();

    /// Only what may pass is offered again; anything else leads home. Without a reply by default.
    void ShowLoadExerciseError(Request request, const Api::ReplyOutcome& outcome = {});
    void ShowRetryPopup(const QString& textKey, Action tryAgain);

    Pauses _pauses;
    /// The last exercise that was prepared for a test run.
    std::weak_ptr<const ExerciseDefinition> _testExercise;
    RoutineHandle _loading;
    RoutineHandle _waitingForQueue;
    bool _isFinishing = false;
};

}
