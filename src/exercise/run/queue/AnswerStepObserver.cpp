#include "exercise/run/queue/AnswerStepObserver.h"

#include "app/NetworkErrorPopups.h"
#include "app/WaitingIndicator.h"
#include "app/device/ConnectionChecker.h"
#include "app/events/ExerciseEvents.h"
#include "app/settings/Settings.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/ExerciseHost.h"
#include "exercise/model/answers/AnswerRecords.h"
#include "exercise/model/answers/SetAsideAnswers.h"
#include "exercise/run/queue/StoredAnswersReload.h"
#include "foundation/logging/LogExtensions.h"
#include "host/core/HostLog.h"
#include "host/device/DeviceServices.h"
#include "rest/client/Configuration.h"
#include "rest/client/Outcome.h"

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

}

struct AnswerStepObserver::Delivery {
    /// Without a record when it is a session report. Its history is that of the delivery.
    PendingAnswer answer;
    int assignmentId;
    std::optional<Api::SessionReport> report;
    /// Called once, when the first try is over.
    Action onFirstTry;
    /// Confirmed, dropped or set aside. Later replies change nothing.
    bool isOver = false;
    /// Its step is done for the exercise, though the backend may not have it yet.
    bool isCountedAsDone = false;
    /// Of the latest send: a failure is counted once, and only for the latest send.
    int sends = 0;
    bool replyReceived = false;
    /// Its latest passing fault since the app started, or the latest check without a network after one.
    std::optional<Clock::Instant> lastFault;
    /// Not tried again before this.
    Clock::Instant dueAt{};
    /// The login that it was last sent under.
    int sentUnder = 0;

    /// A report, or a summary of the session, which goes after every record given before it.
    bool WaitsForThoseBefore() const { return report || (answer.record && AnswerRecords::IsSummary(*answer.record)); }
    /// Not delivered yet, and in the way of the participant and of those that wait for it.
    bool HoldsUp() const { return !isOver && !QueuePolicy::IsOutOfTheWay(History()); }

    QueuePolicy::History History() const
    {
        QueuePolicy::History history = answer.history;
        history.isSessionReport = report.has_value();
        return history;
    }

    /// Its record's class, which names its route.
    QString Kind() const { return report ? "SessionReport" : answer.record ? answer.record->ClassName() : QString(); }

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
}

void AnswerStepObserver::Enqueue(PendingAnswer answer)
{
    OpenStore();
    answer.assignmentId = Settings::Exercise().AssignmentId();
    if (answer.record && _requests.Add(answer))
        Guarded([&] { AnswerStored(answer); });
    Append(std::move(answer));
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
    if (!_userId)
        return Settings::Exercise().CurrentResultsJson().isEmpty()
            && Settings::Exercise().SessionReportsJson().isEmpty();
    const auto holdsUp = [](const PendingAnswer& answer) { return !QueuePolicy::IsOutOfTheWay(answer.history); };
    return std::ranges::none_of(_queue, &Delivery::HoldsUp) && std::ranges::none_of(StoredButNotQueued(), holdsUp)
        && _reportsToRequeue == 0;
}

bool AnswerStepObserver::IsAllDelivered() const
{
    if (!_userId)
        return QueueIsEmpty();
    return _queue.empty() && _requests.IsEmpty() && _reports.IsEmpty();
}

int AnswerStepObserver::ProcessedStepsOf(int assignmentId) const
{
    return _userId == Settings::User().UserId() ? _requests.ProcessedStepsOf(assignmentId) : 0;
}

Routine AnswerStepObserver::TryWaitForEmptyQueueRoutine(float maxDuration)
{
    if (QueueIsEmpty())
        co_return;
    const Clock::Instant deadline = Clock::Now() + Clock::FromSeconds(maxDuration);
    co_await WaitUntil([this, deadline] { return QueueIsEmpty() || Clock::Now() > deadline; });
    if (!QueueIsEmpty())
        LogWarnFormat(this, "Queue could not be emptied after {0}s. Bad internet connection?", maxDuration);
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
    _endedLogin.reset();
    _queueFaults = 0;
    _offlineChecks = 0;
    _queueDueAt = {};
}

void AnswerStepObserver::Append(PendingAnswer answer)
{
    const int assignmentId = answer.assignmentId;
    Append(std::make_shared<Delivery>(Delivery{std::move(answer), assignmentId}));
}

void AnswerStepObserver::Append(DeliveryPtr delivery)
{
    // Out of the way before a restart, it stays so.
    if (!delivery->HoldsUp())
        CountAsDone(delivery);
    _queue.push_back(std::move(delivery));
    if (_queue.size() == 1)
        Broadcast(this, ExerciseEvents::AnswerQueueChanged);
    if (!_processRoutine.IsRunning())
        _processRoutine = StartRoutine(ProcessQueueRoutine());
}

void AnswerStepObserver::RequeueStoredAnswers()
{
    OpenStore();
    if (_reloadRoutine.IsRunning())
        return;
    if (StoredButNotQueued().empty())
        return RequeueStoredReports();
    const StoredAnswersReload::Queue queue{
        .storedButNotQueued = [this] { return StoredButNotQueued(); },
        .append = [this](PendingAnswer answer) { Append(std::move(answer)); },
        .setAside =
            [this](const PendingAnswer& answer, int status, const QStringList& errorCodes) {
                SetAsideAnswers::Keep(answer, answer.assignmentId, status, errorCodes);
                _requests.Remove(answer.record);
            },
        .tell =
            [this](const Api::ErrorResponse& refusal) {
                // As for a record that the backend cannot find: the participant is told.
                if (refusal.Outcome().IsNotFound())
                    Broadcast(this, ApiEvents::ResourceNotFound);
            },
    };
    _reloadRoutine = StartRoutine([](AnswerStepObserver* self, StoredAnswersReload::Queue queue) -> Routine {
        co_await StoredAnswersReload::Run(std::move(queue));
        // What was set aside no longer holds up home.
        Broadcast(self, ExerciseEvents::AnswerQueueChanged);
        self->RequeueStoredReports();
    }(this, queue));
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

Routine AnswerStepObserver::ProcessQueueRoutine()
{
    _reportedNotFound = false;
    while (!_queue.empty()) {
        co_await WaitUntil([this] {
            if (HasLinkChanged())
                _queueDueAt = Clock::Now();
            return _queue.empty() || NextDue();
        });
        const DeliveryPtr next = NextDue();
        if (!next)
            continue;
        if (!next->answer.record && !next->report) {
            Confirm(next);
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
            co_await SendOnce(next);
        else
            OnReply(next, {}, nullptr);
        if (const Action firstTried = std::exchange(next->onFirstTry, {}))
            Guarded(firstTried);
    }

    // A handler of the event may queue the next answer, which must find no routine running.
    _processRoutine = {};
    if (ExerciseDefinition::Current())
        Broadcast(this, ExerciseEvents::AnswerQueueChanged);
}

/// In the order given, but first after the record that failed last: so each failing record waits its turn, and those
/// after it go on.
AnswerStepObserver::DeliveryPtr AnswerStepObserver::NextDue() const
{
    const Clock::Instant now = Clock::Now();
    if (_queue.empty() || now < _queueDueAt || IsKeptForNextLogin())
        return nullptr;
    const auto failed = std::ranges::find(_queue, _lastFailed.lock());
    const size_t first = failed == _queue.end() ? 0 : size_t(failed - _queue.begin()) + 1;
    for (size_t i = 0; i < _queue.size(); ++i) {
        const DeliveryPtr& each = _queue[(first + i) % _queue.size()];
        if (!each->isOver && each->dueAt <= now && !IsHeldBack(*each))
            return each;
    }
    return nullptr;
}

bool AnswerStepObserver::IsHeldBack(const Delivery& delivery) const
{
    if (!delivery.WaitsForThoseBefore())
        return false;
    const auto it = std::ranges::find_if(_queue, [&](const DeliveryPtr& each) { return each.get() == &delivery; });
    return std::any_of(_queue.begin(), it, [](const DeliveryPtr& each) { return each->HoldsUp(); });
}

bool AnswerStepObserver::HasLinkChanged() const
{
    return _offlineChecks > 0 && DeviceServices::Current().reachability->Kind() != _offlineLink;
}

bool AnswerStepObserver::IsKeptForNextLogin() const
{
    const int present = Api::Configuration::Default()->Login();
    return _endedLogin && (present == 0 || present == *_endedLogin);
}

Routine AnswerStepObserver::SendOnce(DeliveryPtr delivery)
{
    if (delivery->isOver)
        co_return;
    const int send = ++delivery->sends;
    delivery->replyReceived = false;
    delivery->sentUnder = Api::Configuration::Default()->Login();
    // A late delivery still confirms the record; a body that cannot be used counts, as a failure does, only for the
    // latest send.
    const auto delivered = Bind(this, [this, delivery, send](const Api::ReplyOutcome& outcome) {
        if (!outcome.Is(Api::Outcome::Delivered) && (send != delivery->sends || delivery->replyReceived))
            return;
        OnReply(delivery, {.outcome = outcome, .isSuccess = true}, nullptr);
    });
    const auto failed = Bind(this, [this, delivery, send](const Api::ErrorResponse& response) {
        if (send != delivery->sends || delivery->replyReceived)
            return;
        OnReply(delivery, {response.Outcome(), Api::ErrorCodesOf(response), response.Headers()}, &response);
    });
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
    // No reply in time is a passing fault; a late success still confirms the record.
    if (!delivery->isOver && !delivery->replyReceived)
        OnReply(delivery, {.outcome = Api::ReplyOutcome()}, nullptr);
}

void AnswerStepObserver::OnReply(
    const DeliveryPtr& delivery, const QueuePolicy::Reply& reply, const Api::ErrorResponse* failure)
{
    if (delivery->isOver)
        return;
    delivery->replyReceived = reply.outcome.has_value();
    const QueuePolicy::Verdict verdict = QueuePolicy::Decide(reply, delivery->History(), RunFor(*delivery));
    Log(*delivery, verdict, reply, failure ? failure->StatusCode() : 0);
    Follow(delivery, verdict, failure);
}

/// Only the queue's own deliveries tell that the backend takes the other records: the home screen's requests go
/// elsewhere, and say nothing of the route that the answers take.
QueuePolicy::Run AnswerStepObserver::RunFor(const Delivery& delivery) const
{
    const ExercisePtr exercise = ExerciseDefinition::Current();
    const bool isOwnRunning = IsExerciseRunning() && exercise && exercise->AssignmentId() == delivery.assignmentId;
    // Records of the same kind take the same route: that they fail together says nothing of the backend as a whole,
    // and one route down, while the rest of the backend answers, is each of its records failing alone.
    const bool othersFail = std::ranges::any_of(_queue, [&](const DeliveryPtr& each) {
        return each.get() != &delivery && !each->isOver && each->Kind() != delivery.Kind() && each->lastFault
            && (!_lastDelivery || *each->lastFault > *_lastDelivery);
    });
    return {.isStepAhead = isOwnRunning && exercise->UpcomingStep(),
        .queueFaults = _queueFaults,
        .offlineChecks = _offlineChecks,
        .othersWentThrough = _lastDelivery.has_value(),
        .othersFail = othersFail,
        .secondsSinceTry = delivery.lastFault ? Clock::ToSeconds(Clock::Now() - *delivery.lastFault) : 0,
        .now = DateTimeOffset::UtcNow()};
}

void AnswerStepObserver::Log(
    const Delivery& delivery, const QueuePolicy::Verdict& verdict, const QueuePolicy::Reply& reply, int status) const
{
    using QueuePolicy::Decision;
    using QueuePolicy::Reason;
    const QString why = Format(
        "{0}, status {1}, error code {2}", QueuePolicy::NameOf(verdict.reason), status, reply.errorCodes.value(0));
    switch (verdict.decision) {
    case Decision::Deliver:
        if (verdict.reason == Reason::AlreadyThere) {
            LogInfoFormat(this, "Expected Error code received:'{0}'. you can ignore the following error messages.",
                reply.errorCodes.value(0));
        }
        return;
    case Decision::Drop:
        return LogErrorFormat(this, "Dropping {0}: {1}.", delivery.Name(), why);
    case Decision::SetAside: {
        const QueuePolicy::History& met = verdict.history;
        const int tries = verdict.reason == Reason::RefusedForGood ? met.refusals : met.faults;
        return LogErrorFormat(this, "Setting aside {0}: {1}, after {2} tries.", delivery.Name(), why, tries);
    }
    case Decision::KeepForNextLogin:
        return LogErrorFormat(this, "Keeping {0} for the next login: {1}.", delivery.Name(), why);
    case Decision::StepAside:
        if (delivery.HoldsUp()) {
            return LogErrorFormat(this,
                "Letting {0} wait out of the way: {1}, after {2} tries. It holds nothing back, and is sent again in "
                "{3} s.",
                delivery.Name(), why, verdict.history.faults, verdict.wait);
        }
        break;
    case Decision::TryAgain:
        break;
    }
    // Without a network nothing was sent, and the connection's popups tell of it.
    if (verdict.reason == Reason::Offline)
        return;
    LogErrorFormat(
        this, "Failed at submitting {0}: {1}. Sending it again in {2} s.", delivery.Name(), why, verdict.wait);
    if (verdict.queueWait)
        LogInfoFormat(this, "The queue goes on in {0} s.", *verdict.queueWait);
}

void AnswerStepObserver::Follow(
    const DeliveryPtr& delivery, const QueuePolicy::Verdict& verdict, const Api::ErrorResponse* failure)
{
    using QueuePolicy::Decision;
    const Clock::Instant now = Clock::Now();
    const bool hasMetMore = delivery->History() != verdict.history;
    const bool heldUp = delivery->HoldsUp();
    delivery->answer.history = verdict.history;
    _queueFaults = verdict.queueFaults;
    _offlineChecks = verdict.offlineChecks;
    if (_offlineChecks > 0)
        _offlineLink = DeviceServices::Current().reachability->Kind();
    if (verdict.queueWait)
        _queueDueAt = now + Clock::FromSeconds(*verdict.queueWait);
    // Home, and whatever else waits for the queue, may go on once nothing holds it up, though a record that is out
    // of the way keeps the queue going; and whoever tells the participant that all is done, once nothing waits.
    const auto tellIfFree = [this, heldUp] {
        if ((heldUp && QueueIsEmpty()) || IsAllDelivered())
            Broadcast(this, ExerciseEvents::AnswerQueueChanged);
    };

    switch (verdict.decision) {
    case Decision::Deliver:
        _lastDelivery = now;
        _lastFailed.reset();
        Confirm(delivery);
        // The user data that home read before the session's end reached the backend may offer it still.
        if (delivery->report && delivery->report->State() == Api::Enums::SessionState::Finished && !IsExerciseRunning())
            Broadcast(this, AppCycleEvents::UpdateUserDataRequested);
        return tellIfFree();
    case Decision::Drop:
        Remove(delivery);
        if (verdict.reason == QueuePolicy::Reason::Gone && !std::exchange(_reportedNotFound, true))
            Broadcast(this, ApiEvents::ResourceNotFound);
        return tellIfFree();
    case Decision::SetAside:
        if (!delivery->report) {
            SetAsideAnswers::Keep(delivery->answer, delivery->assignmentId, failure ? failure->StatusCode() : 0,
                failure ? Api::ErrorCodesOf(*failure) : QStringList());
        }
        Confirm(delivery);
        return tellIfFree();
    case Decision::KeepForNextLogin:
        // Nothing more goes under that login; the participant's next one sends it again.
        _endedLogin = delivery->sentUnder;
        break;
    case Decision::StepAside:
        CountAsDone(delivery);
        tellIfFree();
        [[fallthrough]];
    case Decision::TryAgain:
        delivery->dueAt = now + Clock::FromSeconds(verdict.wait);
        // The time without a network is no time in which it failed.
        if (verdict.reason == QueuePolicy::Reason::Offline && delivery->lastFault)
            delivery->lastFault = now;
        if (verdict.reason == QueuePolicy::Reason::PassingFault
            || verdict.reason == QueuePolicy::Reason::FailingAlone) {
            delivery->lastFault = now;
            _lastFailed = delivery;
        }
        break;
    }
    // The stored copy holds what the record has met; a try without a network adds nothing to it.
    if (delivery->answer.record && hasMetMore)
        _requests.Update(delivery->answer);
}

void AnswerStepObserver::Confirm(const DeliveryPtr& delivery)
{
    if (delivery->isOver)
        return;
    Remove(delivery);
    CountAsDone(delivery);
}

void AnswerStepObserver::CountAsDone(const DeliveryPtr& delivery)
{
    if (delivery->report || std::exchange(delivery->isCountedAsDone, true))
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
