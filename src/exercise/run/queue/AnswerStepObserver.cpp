#include "exercise/run/queue/AnswerStepObserver.h"

#include "app/NetworkErrorPopups.h"
#include "app/WaitingIndicator.h"
#include "app/device/ConnectionChecker.h"
#include "app/events/ExerciseEvents.h"
#include "app/settings/Settings.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/ExerciseHost.h"
#include "exercise/model/steps/EvaluationSteps.h"
#include "exercise/run/queue/SetAsideAnswers.h"
#include "foundation/logging/LogExtensions.h"
#include "host/core/HostLog.h"
#include "rest/client/Outcome.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/sessions/AssignmentsApi.h"
#include "ui/kit/overlays/WaitingIndicatorLayout.h"

namespace Quorvane::Veltaro {
namespace {

bool IsExerciseRunning()
{
    return IsInExercise(Settings::NonPersistent().AppState());
}

/// Held around each send: an answer's failures are the queue's to handle. At home the indicator shows that answers
/// are still going out.
struct QuietSend {
    ScopedHold quiet = NetworkErrorPopups::Quiet();
    ScopedHold hidden =
        Settings::NonPersistent().AppState() == AppState::WelcomeScreen ? ScopedHold() : WaitingIndicator::Hide();
};

QStringList ErrorCodes(const Api::ErrorResponse& response)
{
    QStringList codes;
    if (response.Data() && response.Data()->Errors()) {
        for (const Api::ApiError& error : *response.Data()->Errors())
            codes += error.ErrorCode().value_or("");
    }
    return codes;
}

/// Questions and trials are numbered apart, so the kind of step counts too. A summary has no step number.
std::shared_ptr<IAnswerStep> FindStep(ExerciseDefinition& exercise, const Api::IStepAnswerRequest& record)
{
    const int identifier = record.StepIdentifier();
    const bool isSummary = identifier == Api::SaveSessionSummaryRequest::SessionSummaryFakeStepId
        || identifier == Api::VisionTestSummaryRequest::VisionTestSummaryFakeStepId;
    const auto kind = record.InstantiateRelatedStepType();
    for (const StepPtr& step : exercise.Steps()) {
        if (typeid(*step) == typeid(*kind) && (isSummary || step->StepId() == identifier))
            return std::dynamic_pointer_cast<IAnswerStep>(step);
    }
    return nullptr;
}

}

struct AnswerStepObserver::Delivery {
    /// Without a record when it is a session report.
    PendingAnswer answer;
    int assignmentId;
    std::optional<Api::SessionReport> report;
    /// Called once, when the first try is over.
    Action onFirstTry;
    bool replyReceived = false;
    /// Confirmed or dropped. Later replies change nothing.
    bool isOver = false;
    Api::RetryPace pace;
    /// The last failed reply, whose "Retry-After" the next wait honours.
    std::optional<Api::Headers> failedReply;
    /// Replies that no later send is likely to change.
    int refusals = 0;
    /// The first of the passing faults in a row.
    std::optional<Clock::Instant> failingSince;
    /// The last send met a 404 during the assignment, which is sent again at the first pace.
    bool wasNotFound = false;

    QString Name() const
    {
        return report ? SessionReports::Describe(*report) : Format("the answer of step {0}", answer.StepIdentifier());
    }
};

void AnswerStepObserver::Initialize()
{
    ExerciseHost::Instance().SetAnswerQueue(this, this);
    // Early, so that the home screen is built on what is really pending.
    ListenTo(AppCycleEvents::RequestWelcomeScreen, &AnswerStepObserver::RequeueStoredAnswers, CallOrder::EARLY);
    ListenTo(AppCycleEvents::UserLoggedOut, &AnswerStepObserver::Clear);
    ListenTo(ApiEvents::SuccessResponseReceived, [this] { _lastDelivery = Clock::Now(); });
}

void AnswerStepObserver::Enqueue(PendingAnswer answer)
{
    OpenStore();
    if (answer.record && _requests.Add(answer))
        Guarded([&] { AnswerStored(answer); });
    Append(std::make_shared<Delivery>(Delivery{std::move(answer), Settings::Exercise().AssignmentId()}));
}

void AnswerStepObserver::Report(const Api::SessionReport& report, Action onFirstTry)
{
    OpenStore();
    _reports.Add(report);
    const auto delivery = std::make_shared<Delivery>(Delivery{{}, Settings::Exercise().AssignmentId(), report});
    // Who waits for the first try must not wait for the records before it.
    if (_queue.empty())
        delivery->onFirstTry = std::move(onFirstTry);
    else if (onFirstTry)
        Guarded(onFirstTry);
    Append(delivery);
}

bool AnswerStepObserver::QueueIsEmpty() const
{
    if (_userId)
        return _queue.empty() && _requests.IsEmpty() && _reports.IsEmpty();
    return Settings::Exercise().CurrentResultsJson().isEmpty() && Settings::Exercise().SessionReportsJson().isEmpty();
}

Routine AnswerStepObserver::TryWaitForEmptyQueueRoutine(float maxDuration)
{
    if (QueueIsEmpty())
        co_return;
    const auto indicator = ShowScreen<WaitingIndicatorLayout>();
    const Clock::Instant deadline = Clock::Now() + Clock::FromSeconds(maxDuration);
    co_await WaitUntil([this, deadline] { return QueueIsEmpty() || Clock::Now() > deadline; });
    if (!QueueIsEmpty())
        LogWarnFormat(this, "Queue could not be emptied after {0}s. Bad internet connection?", maxDuration);
    indicator->Close();
}

void AnswerStepObserver::OpenStore()
{
    if (_userId == Settings::User().UserId())
        return;
    Clear();
    _userId = Settings::User().UserId();
    _requests = RequestsContainer::Load();
    _reports = SessionReports::Load();
    _reportsToRequeue = _reports.All().size();
}

/// Only the memory: the stored copy is sent after that user's next login.
void AnswerStepObserver::Clear()
{
    _processRoutine.Stop();
    _reloadRoutine.Stop();
    for (const DeliveryPtr& delivery : std::exchange(_queue, {}))
        delivery->isOver = true;
    _requests = RequestsContainer();
    _reports = SessionReports();
    _reportsToRequeue = 0;
    _userId.reset();
}

void AnswerStepObserver::Append(DeliveryPtr delivery)
{
    _queue.push_back(std::move(delivery));
    if (_queue.size() == 1)
        Broadcast(this, ExerciseEvents::AnswerQueueChanged);
    if (!_processRoutine.IsRunning())
        _processRoutine = StartRoutine(ProcessQueueRoutine());
}

void AnswerStepObserver::RequeueStoredAnswers()
{
    OpenStore();
    const int assignmentId = Settings::Exercise().AssignmentId();
    if (!_requests.IsEmpty() && _requests.AssignmentId() != assignmentId) {
        LogWarnFormat(this,
            "AssignmentId of CurrentResultsJson ({0}) does not match the current AssignmentId ({1}). Clearing "
            "CurrentResultsJson.\nJSON was:\n{2}",
            _requests.AssignmentId(), assignmentId, _requests.StepIdentifiers());
        _requests.Clear();
    }
    if (_reloadRoutine.IsRunning())
        return;
    if (!StoredButNotQueued().empty())
        _reloadRoutine = StartRoutine(ReloadRoutine());
    else
        RequeueStoredReports();
}

/// After the stored answers, which were given before them.
void AnswerStepObserver::RequeueStoredReports()
{
    const std::vector<Api::SessionReport> stored = _reports.All();
    const size_t count = std::min(std::exchange(_reportsToRequeue, 0), stored.size());
    for (size_t i = 0; i < count; ++i)
        Append(std::make_shared<Delivery>(Delivery{{}, Settings::Exercise().AssignmentId(), stored[i]}));
}

std::vector<PendingAnswer> AnswerStepObserver::StoredButNotQueued() const
{
    auto answers = _requests.AnswerRequests();
    std::erase_if(answers, [this](const PendingAnswer& answer) {
        return std::ranges::any_of(
            _queue, [&](const DeliveryPtr& each) { return each->answer.record == answer.record; });
    });
    return answers;
}

Routine AnswerStepObserver::ReloadRoutine()
{
    const auto loaded = [this] {
        const ExercisePtr exercise = ExerciseDefinition::Current();
        return exercise && exercise->AssignmentId() == _requests.AssignmentId() ? exercise : nullptr;
    };
    // The home screen is built in the frame of its request.
    co_await NextFrame();
    Api::RetryPace pace;
    int refusals = 0;
    std::optional<Clock::Instant> firstRefusal;
    while (!StoredButNotQueued().empty()) {
        // The status of a refused load, 0 for any other failure.
        const auto failure = std::make_shared<int>(0);
        if (!loaded() && !IsExerciseRunning())
            co_await LoadAssignment(_requests.AssignmentId(), failure);
        if (const ExercisePtr exercise = loaded()) {
            ApplyStoredAnswers(*exercise);
            pace.Reset();
            continue;
        }
        LogError(this, "Failed to load assignment, but there are still pending answer steps!");
        if (*failure != 0 && Api::OutcomeOf(*failure) == Api::Outcome::RefusedForGood) {
            firstRefusal = firstRefusal.value_or(Clock::Now());
            if (++refusals >= RELOAD_REFUSED_TRIES
                && Clock::ToSeconds(Clock::Now() - *firstRefusal) >= RELOAD_REFUSED_SECONDS) {
                SetAsideStoredAnswers(*failure);
                break;
            }
        }
        co_await WaitForSeconds(pace.Next());
    }
    RequeueStoredReports();
}

/// Quietly, since it is tried again until it works. `failure` gets the status of a refusal.
Routine AnswerStepObserver::LoadAssignment(int assignmentId, std::shared_ptr<int> failure)
{
    const ScopedHold quiet = NetworkErrorPopups::Quiet();
    const ScopedHold hidden = WaitingIndicator::Hide();
    const auto call = Api::Swagger::AssignmentsApi().ApiV1AssignmentsByIdGetYieldWithHttpInfo(assignmentId);
    const Clock::Instant deadline = Clock::Now() + Clock::FromSeconds(REPLY_TIMEOUT);
    const auto isAnswered = [call, deadline] { return !call->KeepWaiting() || Clock::Now() > deadline; };
    co_await WaitUntil(isAnswered);

    const auto& assignment = call->SuccessInfo() ? call->SuccessInfo()->Data() : std::nullopt;
    if (call->ErrorInfo())
        *failure = call->ErrorInfo()->StatusCode();
    if (assignment && !IsExerciseRunning()) {
        const auto isLoaded = std::make_shared<bool>(false);
        ExerciseDefinition::SetExercise(*assignment, [isLoaded] { *isLoaded = true; });
        // An exercise whose load fails stops being current.
        const auto isOver = [isLoaded, exercise = ExerciseDefinition::Current()] {
            return *isLoaded || !exercise || ExerciseDefinition::Current() != exercise;
        };
        co_await WaitUntil(isOver);
    }
}

void AnswerStepObserver::ApplyStoredAnswers(ExerciseDefinition& exercise)
{
    for (PendingAnswer& answer : StoredButNotQueued()) {
        if (const auto step = FindStep(exercise, *answer.record)) {
            step->SetIsQueued(true);
            if (answer.processedSteps)
                answer.step = step;
            Append(std::make_shared<Delivery>(Delivery{answer, exercise.AssignmentId()}));
        } else {
            LogErrorFormat(this, "Couldn't find unanswered Step '{0}' in current Assignment '{1}'.",
                answer.StepIdentifier(), exercise.AssignmentId());
            LogErrorFormat(this, "Removing it from CurrentResultsJson:\n{0}", answer.StepIdentifier());
            _requests.Remove(answer.record);
        }
    }
}

/// So that answers whose assignment the backend no longer has do not keep the participant waiting for ever.
void AnswerStepObserver::SetAsideStoredAnswers(int status)
{
    for (const PendingAnswer& answer : StoredButNotQueued()) {
        LogErrorFormat(this, "Setting aside the answer of step {0}: its assignment {1} was refused with status {2}.",
            answer.StepIdentifier(), _requests.AssignmentId(), status);
        SetAsideAnswers::Keep(answer, _requests.AssignmentId(), status, {});
        _requests.Remove(answer.record);
    }
    Broadcast(this, ExerciseEvents::AnswerQueueChanged);
}

Routine AnswerStepObserver::ProcessQueueRoutine()
{
    _reportedNotFound = false;
    while (!_queue.empty()) {
        const DeliveryPtr head = _queue.front();
        if (!head->answer.record && !head->report) {
            Confirm(head);
            continue;
        }

        const auto isOnline = std::make_shared<bool>(false);
        const std::function<void(bool)> report = [isOnline](bool answered) { *isOnline = answered; };
        co_await ConnectionChecker::CheckRoutine(report, ConnectionChecker::TIMEOUT_DURATION);
        if (_userId != Settings::User().UserId()) {
            Clear();
            co_return;
        }
        if (*isOnline)
            co_await SendOnce(head);
        if (const Action firstTried = std::exchange(head->onFirstTry, {}))
            Guarded(firstTried);
        // A late reply may still confirm the record while it waits.
        const double wait = *isOnline ? NextWait(*head) : NO_CONNECTION_TIMEOUT;
        const Clock::Instant until = Clock::Now() + Clock::FromSeconds(wait);
        const auto isTime = [head, until] { return head->isOver || Clock::Now() >= until; };
        co_await WaitUntil(isTime);
    }

    // A handler of the event may queue the next answer, which must find no routine running.
    _processRoutine = {};
    if (ExerciseDefinition::Current())
        Broadcast(this, ExerciseEvents::AnswerQueueChanged);
}

Routine AnswerStepObserver::SendOnce(DeliveryPtr delivery)
{
    if (delivery->isOver)
        co_return;
    delivery->replyReceived = false;
    const Action delivered = Bind(this, [this, delivery] { Confirm(delivery); });
    const auto failed =
        Bind(this, [this, delivery](const Api::ErrorResponse& response) { OnFailed(delivery, response); });
    // Whatever goes wrong, the routine must live on to try again.
    Guarded([&] {
        const QuietSend quiet;
        if (delivery->report)
            SessionReports::Send(*delivery->report, delivered, failed);
        else
            delivery->answer.Send(delivered, failed);
    });

    const Clock::Instant deadline = Clock::Now() + Clock::FromSeconds(REPLY_TIMEOUT);
    const auto isAnswered = [delivery, deadline] {
        return delivery->isOver || delivery->replyReceived || Clock::Now() > deadline;
    };
    co_await WaitUntil(isAnswered);
    if (!delivery->isOver && !delivery->replyReceived && !delivery->wasNotFound)
        OnPassingFault(delivery, 0, {});
}

void AnswerStepObserver::OnFailed(const DeliveryPtr& delivery, const Api::ErrorResponse& response)
{
    if (delivery->isOver)
        return;
    const int status = response.StatusCode();
    const QStringList codes = ErrorCodes(response);
    if (codes.contains("EntryAlreadyExists") || codes.contains("SessionSummaryAlreadyExists")) {
        LogInfoFormat(
            this, "Expected Error code received:'{0}'. you can ignore the following error messages.", codes[0]);
        return Confirm(delivery);
    }
    // The REST client has renewed the token and sent it once more: the session takes no more answers, and its
    // step counts as done, so that the run can end.
    if (codes.contains("Unauthorized") || Api::OutcomeOf(status) == Api::Outcome::LoginRefused) {
        LogErrorFormat(this, "Dropping {0}: the login was refused with status {1}.", delivery->Name(), status);
        return Confirm(delivery);
    }
    if (status == 404)
        return OnNotFound(delivery);

    LogErrorFormat(
        this, "Failed at submitting {0}. Status: {1}, ErrorCode: {2}", delivery->Name(), status, codes.value(0));
    delivery->replyReceived = true;
    delivery->failedReply = response.Headers();
    if (Api::OutcomeOf(status) == Api::Outcome::PassingFault) {
        OnPassingFault(delivery, status, codes);
    } else if (++delivery->refusals >= REFUSED_SEND_TRIES) {
        SetAside(delivery, status, codes, Format("refused with status {0}, {1} times", status, delivery->refusals));
    }
}

void AnswerStepObserver::OnPassingFault(const DeliveryPtr& delivery, int status, const QStringList& errorCodes)
{
    const Clock::Instant now = Clock::Now();
    if (!delivery->failingSince) {
        delivery->failingSince = now;
        return;
    }
    const double failingFor = Clock::ToSeconds(now - *delivery->failingSince);
    if (failingFor >= LONGEST_FAULT_SECONDS && _lastDelivery > delivery->failingSince) {
        SetAside(delivery, status, errorCodes,
            Format("failing with status {0} for {1} s, while the backend took other requests", status,
                static_cast<int>(failingFor)));
    }
}

/// So that one record that the backend will not take neither blocks those after it nor keeps the session open.
void AnswerStepObserver::SetAside(
    const DeliveryPtr& delivery, int status, const QStringList& errorCodes, const QString& why)
{
    LogErrorFormat(this, "Setting aside {0}: {1}.", delivery->Name(), why);
    // A session report carries nothing that a participant gave.
    if (!delivery->report)
        SetAsideAnswers::Keep(delivery->answer, delivery->assignmentId, status, errorCodes);
    // Its step counts as done, so that a resume does not ask it again.
    Confirm(delivery);
}

double AnswerStepObserver::NextWait(Delivery& delivery)
{
    if (delivery.isOver)
        return 0;
    if (std::exchange(delivery.wasNotFound, false))
        return Api::RetryPace::FirstSeconds;
    const double wait = delivery.pace.Next(std::exchange(delivery.failedReply, std::nullopt));
    LogInfoFormat(this, "Sending {0} again in {1} s.", delivery.Name(), wait);
    return wait;
}

void AnswerStepObserver::OnNotFound(const DeliveryPtr& delivery)
{
    const ExercisePtr exercise = ExerciseDefinition::Current();
    if (IsExerciseRunning() && exercise && exercise->UpcomingStep()) {
        LogError(this, "Could not send results due to 404 error! - error suppressed during assignment!");
        delivery->wasNotFound = true;
        return;
    }
    LogError(this, "Could not send results due to 404 error! - Aborting");
    Remove(delivery);
    if (!std::exchange(_reportedNotFound, true))
        Broadcast(this, ApiEvents::ResourceNotFound);
}

void AnswerStepObserver::Confirm(const DeliveryPtr& delivery)
{
    if (delivery->isOver)
        return;
    Remove(delivery);
    if (delivery->report)
        return;
    // The count of processed steps belongs to the next assignment by now.
    if (delivery->assignmentId != Settings::Exercise().AssignmentId())
        delivery->answer.processedSteps.reset();
    Guarded([&] { delivery->answer.Confirm(); });
}

void AnswerStepObserver::Remove(const DeliveryPtr& delivery)
{
    delivery->isOver = true;
    std::erase(_queue, delivery);
    if (delivery->report)
        _reports.Remove(*delivery->report);
    else if (_requests.Contains(delivery->answer.record))
        _requests.Remove(delivery->answer.record);
}

}
