/*
 * Reacts to exercise events and leads a run from the request to the end of its session. A request
 * passes the connection check, loads the assignment, activates the session where needed and
 * downloads the pictures; then each step event asks for the next step. When none is left, the
 * answer queue is awaited before completion leads to the finish. All requests of one load share
 * one LoadRetries, whose faults decide which popup is shown, and every way out of a load goes
 * through EndLoad.
 */
#include "exercise/run/ExerciseObserver.h"

#include "app/NetworkErrorPopups.h"
#include "app/device/ConnectionChecker.h"
#include "app/localization/Loca.h"
#include "app/settings/Settings.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/events/StepArgs.h"
#include "exercise/model/steps/IAnswerStep.h"
#include "exercise/run/questions/Evaluations.h"
#include "exercise/run/questions/SpecialExerciseQuestions.h"
#include "exercise/run/queue/AnswerStepObserver.h"
#include "foundation/logging/LogExtensions.h"
#include "host/core/HostLog.h"
#include "host/device/DeviceServices.h"
#include "host/input/PresentationGate.h"
#include "rest/client/ApiEvents.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/sessions/AssignmentsApi.h"
#include "rest/endpoints/sessions/SessionsApi.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/base/Helper.h"
#include "ui/kit/overlays/WaitingIndicatorLayout.h"
#include "ui/kit/popups/CommonPopups.h"

namespace Quorvane::Veltaro {
namespace {

using SessionState = Api::ChangeSessionStateRequest::StateEnum;

/// For the skip dialog of the exercise screens.
class RunningExercise : public IRunningExercise {
public:
    // True as soon as a current exercise is set, which can be before its pictures are loaded.
    bool IsRunning() const override { return ExerciseDefinition::Current() != nullptr; }
    void BroadcastStepSkipped(const Sender& sender) const override
    {
        Broadcast(sender, ExerciseEvents::StepSkipped, StepArgs(ExerciseDefinition::CurrentStepAs<IStep>()));
    }
};

void SetScreenSleep(SleepTimeout timeout)
{
    DeviceServices::Current().screenSleep->SetTimeout(timeout);
}

/// A request of the load that gets through ends what the popup says, and the load goes on.
Routine CloseOnceArrived(SystemPopupPtr popup, LoadRetriesPtr retries)
{
    // The count is taken once, when the wait begins, so only a later arrival ends it: with 2 so
    // far, the third does.
    const auto isOver = [popup, retries, arrivals = retries->Arrivals()] {
        return popup->Layout()->IsClosed() || retries->Arrivals() > arrivals;
    };
    // The wait also ends when a button has closed the popup, hence the second look before closing
    // it.
    co_await WaitUntil(isOver);
    if (!popup->Layout()->IsClosed())
        popup->Close();
}

}

void ExerciseObserver::Initialize()
{
    Helper::SetRunningExercise(std::make_shared<RunningExercise>());
    // A press that a screen keeps back is logged with the step that was on show.
    PresentationGate::SetContext([] {
        const ExercisePtr exercise = ExerciseDefinition::Current();
        const StepPtr step = exercise && Settings::NonPersistent().AppState() == AppState::DoingExercise
            ? exercise->CurrentStep()
            : nullptr;
        return step ? Format("step {0}", step->StepId()) : QString();
    });

    using enum ExerciseEvents;
    // Both requests share a handler, which tells them apart by the event's id.
    for (const ExerciseEvents event : {StartExerciseRequested, ResumeExerciseRequested})
        ListenTo(event, &ExerciseObserver::StartOrResumeExercise);
    for (const ExerciseEvents event : {ExerciseStarted, StepCompleted, StepTimedOut, StepSkipped})
        ListenTo(event, &ExerciseObserver::TryShowNextStep);
    // Called ahead of the other listeners, so that the completion time is stored before they
    // react.
    ListenTo(ExerciseCompleted, &ExerciseObserver::OnExerciseCompleted, CallOrder::FIRST);
    ListenTo(ExerciseCancelled, &ExerciseObserver::FinishExercise);
    ListenTo(SelfEvaluationAsked, &Evaluations::AskForSelfEvaluation);
    ListenTo(ProblemEvaluationAsked, &Evaluations::AskForProblems);
    ListenTo(AppCycleEvents::UserLoggedOut, &ExerciseObserver::OnLoggedOut);
}

void ExerciseObserver::StartOrResumeExercise(const ExerciseRequestArgs& args)
{
    const Request request{
        args.ExerciseId(), args.TestExercise(), args.EventId() == ExerciseEvents::ResumeExerciseRequested};
    LeavingHomeScreen();
    SetScreenSleep(SleepTimeout::NeverSleep);
    // While this is set, TryShowNextStep does nothing and FinishExercise returns at once, so a new
    // run must begin with it cleared.
    _isFinishing = false;

    if (!request.isResume)
        Settings::NonPersistent().SetAppState(AppState::PrepareForExercise);
    const Action proceed = Bind(this, [this, request] { CheckConnectionThenLoad(request); });
    // Only a real, new start asks the questions about glasses and quietness; a resumed run and a
    // test run go straight to the load.
    if (request.isResume || request.isTest)
        proceed();
    else
        SpecialExerciseQuestions::AskForGlassesAndQuietness(true, proceed);
}

void ExerciseObserver::CheckConnectionThenLoad(Request request)
{
    // Handed both to the connection check and to the mobile data warning, so it may run later, and
    // more than once.
    const Action load = Bind(this, [this, request] {
        // A second tap must not load the assignment twice.
        _loading.Stop();
        _patience.Stop();
        _isLoading = true;
        // New for each load, so that arrivals and the time of failing are counted for this load
        // alone. The fault's outcome is not looked at here; OnLoadFault finds the cause itself.
        _retries = std::make_shared<LoadRetries>(Bind(this, [this](const Api::ReplyOutcome&) { OnLoadFault(); }));
        if (!_loadingSign)
            _loadingSign = ShowScreen<WaitingIndicatorLayout>();
        _loading = StartRoutine(Load(request));
    });
    ConnectionChecker::CheckConnectionType(
        load, [&] { CommonPopups::ShowMobileDataWarning(load); }, [&] { ShowNotReachable(request); });
}

Routine ExerciseObserver::Load(Request request)
{
    auto assignment = Retry(_retries, [id = request.assignmentId] {
        // Its popup says what went wrong.
        const ScopedHold quiet = NetworkErrorPopups::Quiet();
        return Api::Swagger::AssignmentsApi().ApiV1AssignmentsByIdGetYieldWithHttpInfo(id);
    });
    co_await assignment.Run();
    // Refers into `assignment`, which lives as long as this routine, so it is still valid after
    // the wait for the activation below.
    const auto& loaded = assignment.Last().SuccessInfo();
    // A successful reply without data counts as a failure too, because there would be nothing to
    // build the exercise from.
    if (!loaded || !loaded->Data()) {
        ShowLoadExerciseError(request, assignment.Last().FailureOutcome());
        co_return;
    }

    // The session is activated only after the assignment has arrived, so a failed download leaves
    // it untouched. Test runs and resumed runs skip this.
    if (!request.isTest && !request.isResume) {
        // What the backend says to it is not read.
        auto activation = Retry(
            _retries,
            [] {
                const ScopedHold quiet = NetworkErrorPopups::Quiet();
                return Api::Swagger::SessionsApi().ApiV1SessionsByIdPutYieldWithHttpInfo(
                    Settings::Exercise().UpcomingSessionId(), Api::ChangeSessionStateRequest(SessionState::Active));
            },
            false);
        co_await activation.Run();
        if (activation.Last().CallFailed()) {
            ShowLoadExerciseError(request, activation.Last().ErrorInfo()->Outcome());
            co_return;
        }
    }

    Settings::NonPersistent().SetAppState(AppState::DoingExercise);
    if (!request.isTest) {
        // FinishExercise reports the previous session as finished, so the id must be carried over
        // before the run can end.
        Settings::Exercise().SetPreviousSessionId(Settings::Exercise().UpcomingSessionId());
        LayoutManager::Close(Globals::Tags::LayoutParent.BackgroundLayout);
        LayoutManager::Close(Globals::Tags::LayoutParent.ForegroundLayout);
    }
    // Must come before Prepare, which reads the stored pauses back: a new run then begins with
    // none, while a resumed run keeps its own.
    if (!request.isResume)
        Settings::Exercise().SetPausesJson({});
    UseAssignment(*loaded->Data(), request);
}

void ExerciseObserver::UseAssignment(const Api::AssignmentStepsResponse& assignment, Request request)
{
    const ExercisePtr current = ExerciseDefinition::Current();
    // The exercise in memory is used again only if it is loaded and both it and the settings name
    // this assignment. Otherwise it is built anew, and Prepare follows once that has succeeded.
    const bool isAtHand = current && current->IsLoaded() && assignment.Id() == current->AssignmentId();
    if (isAtHand && assignment.Id() == Settings::Exercise().AssignmentId())
        return Prepare(request);
    ExerciseDefinition::SetExercise(assignment, Bind(this, [this, request] { Prepare(request); }),
        Bind(this, [this, request](const Api::ReplyOutcome& outcome) { ShowLoadExerciseError(request, outcome); }),
        _retries);
}

void ExerciseObserver::Prepare(Request request)
{
    const ExercisePtr exercise = ExerciseDefinition::Current();
    if (!exercise)
        return;
    // Cleared for any other run, so that HoldsSession does not take a real run for an earlier
    // test.
    _testExercise = request.isTest ? exercise : ExercisePtr();
    request.isResume ? exercise->PrepareForResume() : exercise->PrepareForStart();
    _pauses.LoadFromJson();

    // The load is ended first, so its sign and popup are gone before ExerciseStarted brings up the
    // first step.
    const auto onCompleted = [this] {
        EndLoad();
        Broadcast(this, ApiEvents::EndLoadingProgress);
        Broadcast(this, ExerciseEvents::ExerciseStarted);
    };
    const auto onFailed = [this, request] {
        EndLoad();
        Broadcast(this, ApiEvents::EndLoadingProgress);
        // Trying again starts at Prepare: the assignment is not fetched and the session not
        // activated a second time.
        ShowRetryPopup("text_load_assignment_images_failed", [this, request] { Prepare(request); });
    };
    // The loading screen shows the work from here on.
    _isLoading = true;
    // From here on LoadFaultText names the pictures. A retry after a failure finds both flags
    // cleared by EndLoad, so they are set again here.
    _loadsPictures = true;
    CloseLoadingSign();
    // Sent before the download begins, because the download's callbacks send the matching end.
    Broadcast(this, ApiEvents::StartLoadingProgress,
        StartLoadingArgs(exercise->CountImagesToLoad(), Loca::Get("exercise_loading_text").ToString()));
    exercise->Loader().DownloadImages(Bind(this, onCompleted), Bind(this, onFailed), true, _retries);
}

void ExerciseObserver::OnLoadFault()
{
    // One routine watches each stretch of failing. Past the limit none is needed, since
    // TellWhatFails below then shows the popup itself.
    if (!_patience.IsRunning() && !IsFailingLong())
        _patience = StartRoutine(TellOnceFailingLong());
    TellWhatFails();
}

void ExerciseObserver::TellWhatFails()
{
    const bool isShown = _loadFault && !_loadFault->Layout()->IsClosed();
    if (isShown || _isCheckingConnection)
        return;
    // The load may have ended while the check ran, and then nothing is shown. With the connection
    // up, a load that has failed for only 10 seconds stays silent as well.
    const auto checked = [this](bool isConnected) {
        _isCheckingConnection = false;
        if (!_isLoading)
            return;
        if (!isConnected)
            ShowConnectionLost();
        else if (IsFailingLong())
            ShowLoadFailing();
    };
    // Without a link there is nothing to ping, so the popup comes at once.
    if (DeviceServices::Current().reachability->Kind() == NetworkReachability::NotReachable)
        return checked(false);
    _isCheckingConnection = true;
    ConnectionChecker::Instance().Check(Bind(this, checked), ConnectionChecker::TIMEOUT_DURATION);
}

bool ExerciseObserver::IsFailingLong() const
{
    // No value means that nothing is failing at the moment. With a limit of 30 seconds, 29 is not
    // yet long, and 30 is.
    const auto since = _retries ? _retries->FailingSince() : std::nullopt;
    return since && Clock::Now() - *since >= Clock::FromSeconds(LOAD_PATIENCE_SECONDS);
}

Routine ExerciseObserver::TellOnceFailingLong()
{
    // The wait also ends when a request gets through and the failing stops. The check after it
    // tells the two cases apart; a later fault starts a new wait.
    const auto isDue = [this] { return !_retries->FailingSince() || IsFailingLong(); };
    co_await WaitUntil(isDue);
    if (_isLoading && IsFailingLong())
        TellWhatFails();
}

const char* ExerciseObserver::LoadFaultText() const
{
    return _loadsPictures ? "text_load_assignment_images_failed" : "text_load_assignment_failed";
}

void ExerciseObserver::ShowConnectionLost()
{
    // The buttons and the routine keep the retries of the load they were made for, even if a newer
    // load has replaced the member.
    const LoadRetriesPtr retries = _retries;
    const Action tryNow = [retries] { retries->TryNow(); };
    _loadFault = ShowRetryPopup(LoadFaultText(), tryNow, [this] { CancelLoad(); });
    // A reply to the load's next try says as much as a ping.
    const int arrivals = retries->Arrivals();
    StartRoutine(TryAgainOnceConnected(
        _loadFault, [retries, arrivals] { return retries->Arrivals() > arrivals; }, tryNow));
}

void ExerciseObserver::ShowLoadFailing()
{
    const LoadRetriesPtr retries = _retries;
    _loadFault = ShowRetryPopup(
        LoadFaultText(), [retries] { retries->TryNow(); }, [this] { CancelLoad(); });
    // Waiting for the connection would not do here, since it is already up; only a request that
    // gets through closes this popup.
    StartRoutine(CloseOnceArrived(_loadFault, retries));
}

void ExerciseObserver::CancelLoad()
{
    // The routine is stopped before anything is cleared, so that it cannot go on to set up an
    // exercise after the cancel.
    _loading.Stop();
    EndLoad();
    if (const ExercisePtr exercise = ExerciseDefinition::Current()) {
        exercise->StopRoutines();
        // A half-loaded exercise is dropped; a loaded one stays, and UseAssignment can pick it up
        // at the next start.
        if (!exercise->IsLoaded())
            ExerciseDefinition::SetCurrent(nullptr);
    }
    Broadcast(this, ApiEvents::EndLoadingProgress);
}

void ExerciseObserver::CloseLoadingSign()
{
    // The member is emptied before the sign closes, so a further call finds nothing left to close.
    if (_loadingSign)
        std::exchange(_loadingSign, nullptr)->Close();
}

void ExerciseObserver::EndLoad()
{
    // Also called when no load is under way, as on logout. A connection check that is still out
    // sees the cleared flag and shows nothing.
    _isLoading = false;
    _loadsPictures = false;
    CloseLoadingSign();
    _patience.Stop();
    if (_loadFault && !_loadFault->Layout()->IsClosed())
        _loadFault->Close();
    _loadFault.reset();
}

void ExerciseObserver::TryShowNextStep()
{
    const ExercisePtr exercise = ExerciseDefinition::Current();
    if (_isFinishing)
        return;
    // Without an exercise the run is completed all the same, so that its session still gets
    // closed.
    if (!exercise) {
        Broadcast(this, ExerciseEvents::ExerciseCompleted);
        LogError(this, "TryShowNextStep: Exercise is already over!");
    } else if (exercise->UpcomingStep()) {
        exercise->ShowNextStep(
            this, [this] { ShowRetryPopup("text_load_assignment_images_failed", [this] { TryShowNextStep(); }); });
    } else if (!_waitingForQueue.IsRunning()) {
        // Several step events may arrive during the wait; the running check keeps them from
        // starting a second one.
        _waitingForQueue = StartRoutine(WaitForAnswerQueue());
    }
}

Routine ExerciseObserver::WaitForAnswerQueue()
{
    AnswerStepObserver& queue = AnswerStepObserver::Instance();
    // The exercise hides the indicator of its requests, but not the sign that it waits for its answers.
    const auto indicator = queue.HoldsNothingUp() ? nullptr : ShowScreen<WaitingIndicatorLayout>();
    // Gives up after MAX_WAIT_FOR_QUEUE_DURATION, 3 seconds, so whether the queue is free has to
    // be asked again below.
    co_await queue.TryWaitUntilNothingHeldUpRoutine(MAX_WAIT_FOR_QUEUE_DURATION);
    if (indicator)
        indicator->Close();
    // A logout during the wait drops the exercise, and then there is nothing to complete.
    if (!ExerciseDefinition::Current())
        co_return;
    // A record out of the way holds up neither the session's end nor home, but while it is on the device only, the
    // participant is not told that the task is done. Read before the session's end joins the queue.
    const bool isNothingLeftToSend = queue.IsNothingLeftToSend();
    // If everything was sent, the exercise completes without a popup. If a record was only put
    // aside, it completes and the popup appears. If the queue is still held up, only the popup
    // appears, and its button leads home with the session still open.
    if (queue.HoldsNothingUp())
        Broadcast(this, ExerciseEvents::ExerciseCompleted);
    if (!isNothingLeftToSend) {
        SystemPopupLayout::CreateWithOkButton(Loca::Get("assignment_results_pending_popup_header"),
            Loca::Get("assignment_results_pending_popup_text"), Emoji::Info,
            Bind(this, [this] { Broadcast(this, AppCycleEvents::RequestWelcomeScreen); }));
    }
}

bool ExerciseObserver::IsNoStepLeft()
{
    const ExercisePtr exercise = ExerciseDefinition::Current();
    const auto last = ExerciseDefinition::CurrentStepAs<IAnswerStep>();
    // A last step that takes no answer counts as done; one that does must have been answered.
    return exercise && !exercise->UpcomingStep() && (!last || last->IsAnswered());
}

bool ExerciseObserver::HoldsSession() const
{
    // Every other exercise, also one that the answer queue loaded after a restart, was started in a session.
    const ExercisePtr exercise = ExerciseDefinition::Current();
    // Without a current exercise the answer is yes, so FinishExercise still reports the previous
    // session. A negative assignment id marks an exercise built without an assignment, and an
    // expired test pointer matches no exercise.
    return !exercise || (exercise->AssignmentId() >= 0 && exercise != _testExercise.lock());
}

void ExerciseObserver::OnExerciseCompleted()
{
    TryOnDisk(this, "The time of completion could not be stored.",
        [] { Settings::Exercise().SetLastExerciseCompletionTime(DateTimeOffset::Now()); });
    // A vision test does not finish here, so its completion alone leaves the run open.
    if (const ExercisePtr exercise = ExerciseDefinition::Current(); !exercise || !exercise->IsVisionTest())
        FinishExercise();
}

void ExerciseObserver::FinishExercise()
{
    // Completion and cancel can both ask for the finish; the first one wins until its reply has
    // come.
    if (std::exchange(_isFinishing, true))
        return;
    // Clears the guard and, in the same step, learns whether a logout has cleared it before.
    // ExerciseOver goes out last, when the pauses and the screen's sleep setting are already
    // restored.
    auto onReply = Bind(this, [this] {
        // A logout meanwhile has ended the finish.
        if (!std::exchange(_isFinishing, false))
            return;
        _pauses.Forget();
        SetScreenSleep(SleepTimeout::SystemSetting);
        Broadcast(this, ExerciseEvents::ExerciseOver);
    });
    // The guard was set above, so calling the reply handler directly passes its own check.
    if (!HoldsSession())
        return onReply();
    // Kept and sent again like the answers until the backend has it, so that the session does not stay open.
    AnswerStepObserver::Instance().Report(
        Api::SessionReport(Settings::Exercise().PreviousSessionId(), SessionState::Finished, std::nullopt), onReply);
}

/// The loaded exercise was drawn for this participant, and holds their answers.
void ExerciseObserver::OnLoggedOut()
{
    // Stopped first, so that the load cannot set an exercise for the participant who has just
    // left. Clearing the finishing flag makes a late reply to the session report do nothing.
    _loading.Stop();
    EndLoad();
    _isFinishing = false;
    ExerciseDefinition::SetCurrent(nullptr);
    SetScreenSleep(SleepTimeout::SystemSetting);
}

void ExerciseObserver::ShowLoadExerciseError(Request request, const Api::ReplyOutcome& outcome)
{
    // Takes away the load's own popup and sign before the error popup appears.
    EndLoad();
    // Only the backend's own refusal, or the end of the login, ends the tries: a gateway's 401 may pass.
    if (!outcome.IsBackendsRefusal() && !outcome.IsLoginEnded()) {
        const char* text = outcome.IsNoReply() ? "text_load_assignment_failed" : "popup_text_critical_network_error";
        // Goes back through the connection check and starts the whole load again, with new
        // retries.
        ShowRetryPopup(text, [this, request] { CheckConnectionThenLoad(request); });
        return;
    }
    const auto popup = SystemPopupLayout::CreateError(
        Loca::Get("header_load_assignment_failed"), Loca::Get("text_load_assignment_refused"), false);
    // The back key is tied to the only button, so both lead home.
    popup->SetBackKeyButton(popup->AddButtonVertical(Loca::Get("btn_continue_to_main_menu"),
        Bind(this, [this] { Broadcast(this, AppCycleEvents::RequestWelcomeScreen); })));
}

void ExerciseObserver::ShowNotReachable(Request request)
{
    const Action tryAgain = [this, request] { CheckConnectionThenLoad(request); };
    const SystemPopupPtr popup = ShowRetryPopup("text_load_assignment_failed", tryAgain);
    // No load is running that a reply could arrive for, so the connection alone decides.
    StartRoutine(TryAgainOnceConnected(
        popup, [] { return false; }, Bind(this, tryAgain)));
}

SystemPopupPtr ExerciseObserver::ShowRetryPopup(const QString& textKey, Action tryAgain, Action cancel)
{
    const auto popup =
        SystemPopupLayout::CreateError(Loca::Get("header_load_assignment_failed"), Loca::Get(textKey), false);
    CommonPopups::AddTryAgainButton(*popup, Bind(this, std::move(tryAgain)));
    // The caller's cancel comes before the request for home, so a running load has ended by the
    // time the home screen is asked for. The back key takes the same way.
    const Action goHome = [this, cancel] {
        if (cancel)
            cancel();
        Broadcast(this, AppCycleEvents::RequestWelcomeScreen);
    };
    popup->SetBackKeyButton(
        popup->AddButtonVertical(Loca::Get("btn_cancel"), Bind(this, goHome), true, ButtonStyle::Secondary));
    return popup;
}

Routine ExerciseObserver::TryAgainOnceConnected(SystemPopupPtr popup, std::function<bool()> isBack, Action tryAgain)
{
    const std::function<bool()> isClosed = [popup] { return popup->Layout()->IsClosed(); };
    co_await ConnectionChecker::WaitUntilBack(std::move(isBack), isClosed);
    // A closed popup means that the participant has already chosen, to try again or to cancel, so
    // the automatic try must not follow.
    if (popup->Layout()->IsClosed())
        co_return;
    // Closed before the new try, so that a fault of that try does not meet the old popup still on
    // show.
    popup->Close();
    tryAgain();
}

}
