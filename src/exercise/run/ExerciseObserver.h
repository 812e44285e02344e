#pragma once

#include "app/events/AppCycleEvents.h"
#include "app/events/ExerciseEvents.h"
#include "exercise/model/loading/LoadRetries.h"
#include "exercise/run/Pauses.h"
#include "foundation/events/BaseObserver.h"
#include "host/core/Signal.h"
#include "rest/client/Outcome.h"
#include "rest/records/sessions/Assignments.h"

namespace Quorvane::Veltaro {

class ExerciseDefinition;
class SystemPopupLayout;
class WaitingIndicatorLayout;

/// Runs an assignment from the participant's "start" or "resume" until its session is closed.
class ExerciseObserver : public BaseObserver<ExerciseObserver, ExerciseEvents, AppCycleEvents> {
public:
    static constexpr float MAX_WAIT_FOR_QUEUE_DURATION = 3;
    /// How long the load may go on failing, while the connection is up, before the participant is told of it and
    /// may go home.
    static constexpr double LOAD_PATIENCE_SECONDS = 30;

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
    /// Each request asks again by itself for what meets a passing fault, while a sign shows that the load goes on.
    Routine Load(Request request);
    /// Where a passing fault of the load comes from a connection that is gone, the load's popup says so, and closes
    /// once it is back; where the load has failed for its patience with the connection up, the popup says that the
    /// load fails, and closes once a request of it gets through. The load goes on meanwhile, and "try again" asks at
    /// once.
    void OnLoadFault();
    /// The popup that fits, unless one is shown.
    void TellWhatFails();
    bool IsFailingLong() const;
    /// The popup comes when the load's patience runs out, also where no fault comes then. Stopped with the load.
    Routine TellOnceFailingLong();
    /// What the load's popup says: it names the pictures once they are what is loaded.
    const char* LoadFaultText() const;
    void ShowConnectionLost();
    void ShowLoadFailing();
    /// The participant's choice: whatever the load still does ends, and home comes back.
    void CancelLoad();
    /// However the load ended: its sign, and its popup, go.
    void EndLoad();
    void CloseLoadingSign();
    void UseAssignment(const Api::AssignmentStepsResponse& assignment, Request request);
    void Prepare(Request request);
    Routine WaitForAnswerQueue();
    void OnExerciseCompleted();
    void OnLoggedOut();

    /// Only what may pass is offered again; anything else leads home.
    void ShowLoadExerciseError(Request request, const Api::ReplyOutcome& outcome);
    /// Where the device has no link: its "try again" comes by itself once the connection is back.
    void ShowNotReachable(Request request);
    /// Its cancel leads home, after `cancel` where given.
    std::shared_ptr<SystemPopupLayout> ShowRetryPopup(const QString& textKey, Action tryAgain, Action cancel = {});
    /// Does what `tryAgain` does, and closes the popup, once the connection is back or `isBack` says so.
    Routine TryAgainOnceConnected(
        std::shared_ptr<SystemPopupLayout> popup, std::function<bool()> isBack, Action tryAgain);

    Pauses _pauses;
    /// The last exercise that was prepared for a test run.
    std::weak_ptr<const ExerciseDefinition> _testExercise;
    RoutineHandle _loading;
    /// Those of the load under way.
    LoadRetriesPtr _retries;
    std::shared_ptr<WaitingIndicatorLayout> _loadingSign;
    /// That of a lost connection, or of a load that has failed for long.
    std::shared_ptr<SystemPopupLayout> _loadFault;
    RoutineHandle _patience;
    bool _isLoading = false;
    bool _loadsPictures = false;
    bool _isCheckingConnection = false;
    RoutineHandle _waitingForQueue;
    bool _isFinishing = false;
};

}
