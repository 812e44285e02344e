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
    /// Without a record when it is a session report. Its faults and failing time are those of the delivery.
    PendingAnswer answer;
    int assignmentId;
    std::optional<Api::SessionReport> report;
    /// Called once, when the first try is over.
    Action onFirstTry;
    /// Confirmed, dropped or set aside. Later replies change nothing.
    bool isOver = false;
    /// Of the latest send: a failure is counted once, and only for the latest send.
    int sends = 0;
    bool replyReceived = false;
    int refusals = 0;
    /// The last passing fault in this run, from which the failing time grows.
    std::optional<Clock::Instant> lastFault;
    /// Not tried again before this.
    Clock::Instant dueAt{};
    /// The login that it was last sent under.
    int sentUnder = 0;

    /// A report, or a summary of the session, which goes after every record given before it.
    bool WaitsForThoseBefore() const { return report || (answer.record && AnswerRecords::IsSummary(*answer.record)); }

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
    _pace.Reset();
    _queueDueAt = {};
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
    if (StoredButNotQueued().empty())
        return RequeueStoredReports();
    const StoredAnswersReload::Queue queue{
        .storedButNotQueued = [this] { return StoredButNotQueued(); },
        .append =
            [this](PendingAnswer answer, int assignment) {
                Append(std::make_shared<Delivery>(Delivery{std::move(answer), assignment}));
            },
        .remove = [this](const PendingAnswer& answer) { _requests.Remove(answer.record); },
        .changed = [this] { Broadcast(this, ExerciseEvents::AnswerQueueChanged); },
    };
    _reloadRoutine = StartRoutine([](AnswerStepObserver* self, StoredAnswersReload::Queue queue) -> Routine {
        co_await StoredAnswersReload::Run(self->_requests, std::move(queue));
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
        co_await WaitUntil([this] { return _queue.empty() || NextDue(); });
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
        if (*isOnline) {
            co_await SendOnce(next);
        } else {
            // Nothing was sent, so neither the record's wait nor the queue's grows.
            const QueuePolicy::Verdict verdict = QueuePolicy::Decide({}, {}, {});
            _queueDueAt = Clock::Now() + Clock::FromSeconds(verdict.wait);
        }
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
    return std::any_of(_queue.begin(), it, [](const DeliveryPtr& each) { return !each->isOver; });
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
    const Action delivered = Bind(
        this, [this, delivery] { OnReply(delivery, {.outcome = Api::ReplyOutcome(200), .isSuccess = true}, nullptr); });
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
    using QueuePolicy::Decision;
    using QueuePolicy::Reason;
    if (delivery->isOver)
        return;
    delivery->replyReceived = true;
    const Clock::Instant now = Clock::Now();
    const bool isPassingFault = QueuePolicy::ClassOf(reply) == Api::Outcome::PassingFault;
    // Only the backend's taking of another request since the last try tells this record's fault from an outage, and
    // only such time counts towards setting it aside.
    const std::optional<Clock::Instant> previousFault = delivery->lastFault;
    const bool isAlone = previousFault && _lastDelivery && *_lastDelivery > *previousFault;
    if (isPassingFault) {
        if (isAlone)
            delivery->answer.aloneSeconds += Clock::ToSeconds(now - *previousFault);
        delivery->lastFault = now;
    }
    const ExercisePtr exercise = ExerciseDefinition::Current();
    const QueuePolicy::History history{
        .isSessionReport = delivery->report.has_value(),
        .refusals = delivery->refusals,
        .faults = delivery->answer.faults,
        .aloneFaults = delivery->answer.aloneFaults,
        .aloneSeconds = delivery->answer.aloneSeconds,
        .othersDeliveredMeanwhile = isAlone,
    };
    const QueuePolicy::Verdict verdict = QueuePolicy::Decide(
        reply, history, {.isStepAhead = IsExerciseRunning() && exercise && exercise->UpcomingStep()});

    const int status = failure ? failure->StatusCode() : 0;
    const QString why = Format(
        "{0}, status {1}, error code {2}", QueuePolicy::NameOf(verdict.reason), status, reply.errorCodes.value(0));
    switch (verdict.decision) {
    case Decision::Deliver:
        if (verdict.reason == Reason::AlreadyThere) {
            LogInfoFormat(this, "Expected Error code received:'{0}'. you can ignore the following error messages.",
                reply.errorCodes.value(0));
        }
        _lastDelivery = now;
        _pace.Reset();
        _queueDueAt = now;
        _lastFailed.reset();
        return Confirm(delivery);
    case Decision::Drop:
        LogErrorFormat(this, "Dropping {0}: {1}.", delivery->Name(), why);
        Remove(delivery);
        if (verdict.reason == Reason::Gone && !std::exchange(_reportedNotFound, true))
            Broadcast(this, ApiEvents::ResourceNotFound);
        return;
    case Decision::SetAside:
        LogErrorFormat(this, "Setting aside {0}: {1}, after {2} tries.", delivery->Name(), why,
            isPassingFault ? delivery->answer.faults + 1 : delivery->refusals + 1);
        if (!delivery->report) {
            SetAsideAnswers::Keep(delivery->answer, delivery->assignmentId, status,
                failure ? Api::ErrorCodesOf(*failure) : QStringList());
        }
        // Its step counts as done, so that a resume does not ask it again.
        return Confirm(delivery);
    case Decision::KeepForNextLogin:
        LogErrorFormat(this, "Keeping {0} for the next login: {1}.", delivery->Name(), why);
        if (delivery->sentUnder == Api::Configuration::Default()->Login() && _endedLogin != delivery->sentUnder) {
            _endedLogin = delivery->sentUnder;
            // Whoever owns the login ends it; the answers wait for the next one.
            Broadcast(this, ApiEvents::LoginRefused);
        }
        return;
    case Decision::TryAgain:
        break;
    }

    LogErrorFormat(
        this, "Failed at submitting {0}: {1}. Sending it again in {2} s.", delivery->Name(), why, verdict.wait);
    delivery->dueAt = now + Clock::FromSeconds(verdict.wait);
    if (verdict.reason == Reason::RefusedForGood)
        ++delivery->refusals;
    if (isPassingFault) {
        ++delivery->answer.faults;
        if (isAlone)
            ++delivery->answer.aloneFaults;
        _lastFailed = delivery;
        const double queueWait = _pace.Next(reply.headers);
        _queueDueAt = now + Clock::FromSeconds(queueWait);
        LogInfoFormat(this, "The queue goes on in {0} s.", queueWait);
        if (delivery->answer.record)
            _requests.Update(delivery->answer);
    }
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
