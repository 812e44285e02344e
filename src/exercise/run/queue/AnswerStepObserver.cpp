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
#include "rest/client/http/ITransport.h"
#include "rest/client/http/RestRequest.h"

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
    /// Without a record when it is a session report.
    PendingAnswer answer;
    int assignmentId;
    std::optional<Api::SessionReport> report;
    /// What it has met on its way, as stored with it.
    QueuePolicy::History history;
    /// Called once, when the first try is over.
    Action onFirstTry;
    /// Confirmed, dropped or kept apart. Later replies change nothing.
    bool isOver = false;
    /// Its step is done for the exercise, though the backend may not have it yet.
    bool isCountedAsDone = false;
    /// Of the latest send: a failure is counted once, and only for the latest send.
    int sends = 0;
    bool replyReceived = false;
    /// As the policy's latest verdict on it says, or none since a delivery of a record before it.
    std::optional<Clock::Instant> failingSince;
    /// Out of the way, it is not tried again before this.
    Clock::Instant dueAt{};
    /// Which of the queue's records its latest try was: the head or the one after it, or neither, out of the way.
    std::optional<QueuePolicy::Turn> turn;
    Clock::Instant sentAt{};
    /// Its latest send had no reply, which may still come.
    std::optional<Clock::Instant> unansweredSince;
    /// The login that it was last sent under.
    int sentUnder = 0;

    QueuePolicy::Kind Kind() const
    {
        using enum QueuePolicy::Kind;
        if (report)
            return report->State() ? State : Pause;
        return answer.record && AnswerRecords::IsSummary(*answer.record) ? Summary : Answer;
    }
    /// Not delivered yet, and in the way of the participant and of those that wait for it.
    bool HoldsUp() const { return !isOver && !history.isOutOfTheWay; }
    /// The answer as it is stored, with what it has met.
    PendingAnswer Stored() const
    {
        PendingAnswer stored = answer;
        stored.history = history;
        return stored;
    }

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
    // Whatever the app asks the backend, its reply may show that the backend is back.
    ListenTo(ApiEvents::SuccessResponseReceived, &AnswerStepObserver::OnAnyReply);
    ListenTo(ApiEvents::FailResponseReceived, &AnswerStepObserver::OnAnyReply);
}

void AnswerStepObserver::OnAnyReply(const ApiResponseArgs& args)
{
    if (!_userId || !args.Response() || !QueuePolicy::IsBackendThere(args.Response()->outcome))
        return;
    const QueuePolicy::Heard heard = QueuePolicy::HeardFrom(_facts, Clock::Now());
    _facts = heard.facts;
    if (heard.tryAt && *heard.tryAt < _queueDueAt) {
        LogInfoFormat(this, "The backend is back: the queue goes on in {0} s.",
            std::max(0.0, Clock::ToSeconds(*heard.tryAt - Clock::Now())));
        _queueDueAt = *heard.tryAt;
    }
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
    const auto delivery = std::make_shared<Delivery>(
        Delivery{{}, Settings::Exercise().AssignmentId(), report, {.isSessionReport = true}});
    // Who waits for the first try must not wait for the records before it.
    if (_queue.empty())
        delivery->onFirstTry = std::move(onFirstTry);
    else if (onFirstTry)
        Guarded(onFirstTry);
    Append(delivery);
}

bool AnswerStepObserver::HoldsNothingUp() const
{
    if (!_userId)
        return Settings::Exercise().CurrentResultsJson().isEmpty()
            && Settings::Exercise().SessionReportsJson().isEmpty();
    const auto holdsUp = [](const DeliveryHistory& history) { return !history.isOutOfTheWay; };
    const auto& reports = _reports.All();
    return std::ranges::none_of(_queue, &Delivery::HoldsUp)
        && std::ranges::none_of(StoredButNotQueued(), holdsUp, &PendingAnswer::history)
        && std::none_of(reports.begin(), reports.begin() + qsizetype(std::min(_reportsToRequeue, reports.size())),
            [&](const SessionReports::Entry& entry) { return holdsUp(entry.history); });
}

bool AnswerStepObserver::IsNothingLeftToSend() const
{
    if (!_userId)
        return HoldsNothingUp();
    return _queue.empty() && _requests.IsEmpty() && _reports.IsEmpty();
}

int AnswerStepObserver::ProcessedStepsOf(int assignmentId) const
{
    return _userId == Settings::User().UserId() ? _requests.ProcessedStepsOf(assignmentId) : 0;
}

Routine AnswerStepObserver::TryWaitUntilNothingHeldUpRoutine(float maxDuration)
{
    if (HoldsNothingUp())
        co_return;
    const Clock::Instant deadline = Clock::Now() + Clock::FromSeconds(maxDuration);
    co_await WaitUntil([this, deadline] { return HoldsNothingUp() || Clock::Now() > deadline; });
    if (!HoldsNothingUp())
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
    // What the backend has shown of one participant's records says nothing of the next one's.
    _facts = {};
    _queueDueAt = {};
}

void AnswerStepObserver::Append(PendingAnswer answer)
{
    const int assignmentId = answer.assignmentId;
    // The delivery keeps what the answer has met, so that no stale copy of it is stored.
    const QueuePolicy::History history = std::exchange(answer.history, {});
    Append(std::make_shared<Delivery>(Delivery{std::move(answer), assignmentId, std::nullopt, history}));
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
        // The participant is told of any refusal of the assignment: nothing is lost by it, since the answers go all the
        // same, but the study team may want to know.
        .tell = [this](const Api::ErrorResponse&) { Broadcast(this, ExerciseEvents::StoredAnswersAssignmentRefused); },
    };
    _reloadRoutine = StartRoutine([](AnswerStepObserver* self, StoredAnswersReload::Queue queue) -> Routine {
        co_await StoredAnswersReload::Run(std::move(queue));
        // What was stored is in the queue now, which tells home what holds it up.
        Broadcast(self, ExerciseEvents::AnswerQueueChanged);
        self->RequeueStoredReports();
    }(this, queue));
}

/// After the stored answers, which were given before them.
void AnswerStepObserver::RequeueStoredReports()
{
    const std::vector<SessionReports::Entry> stored = _reports.All();
    const size_t count = std::min(std::exchange(_reportsToRequeue, 0), stored.size());
    for (size_t i = 0; i < count; ++i) {
        const auto delivery = std::make_shared<Delivery>(
            Delivery{{}, Settings::Exercise().AssignmentId(), stored[i].report, stored[i].history});
        // A pause whose reply had not come by the restart waits for it as the run would have, from when it was sent;
        // only the wall clock tells how long ago that was, and a date ahead of it counts as now.
        if (const auto sentOn = delivery->history.unansweredSince;
            sentOn && delivery->Kind() == QueuePolicy::Kind::Pause) {
            const double ago = std::clamp((DateTimeOffset::UtcNow() - *sentOn).TotalSeconds(), 0.0, 86400.0);
            delivery->unansweredSince = Clock::Now() - Clock::FromSeconds(ago);
        }
        Append(delivery);
    }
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
        next->turn = next->HoldsUp() ? std::optional(next == Head() ? QueuePolicy::Turn::Head : QueuePolicy::Turn::Next)
                                     : std::nullopt;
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

/// Right after a passing fault of a head that has failed for a while, the record after it; else a record out of the
/// way whose own time has come, else the head.
AnswerStepObserver::DeliveryPtr AnswerStepObserver::NextDue() const
{
    const Clock::Instant now = Clock::Now();
    if (_queue.empty() || IsKeptForNextLogin())
        return nullptr;
    const auto mayGo = [now](const Delivery& each) {
        return QueuePolicy::MaySendAgain(each.Kind(), each.unansweredSince, now);
    };
    if (_facts.turn == QueuePolicy::Turn::Next) {
        if (const DeliveryPtr next = AfterHeadThatMayGo(now))
            return next;
    }
    if (now < _queueDueAt)
        return nullptr;
    for (const DeliveryPtr& each : _queue) {
        if (!each->isOver && each->history.isOutOfTheWay && each->dueAt <= now && !IsHeldBack(*each) && mayGo(*each))
            return each;
    }
    const DeliveryPtr head = Head();
    return head && mayGo(*head) ? head : nullptr;
}

AnswerStepObserver::DeliveryPtr AnswerStepObserver::AfterHeadThatMayGo(Clock::Instant now) const
{
    const DeliveryPtr head = Head();
    const DeliveryPtr next = head ? AfterHead(head) : nullptr;
    return next && QueuePolicy::MaySendAgain(next->Kind(), next->unansweredSince, now) ? next : nullptr;
}

AnswerStepObserver::DeliveryPtr AnswerStepObserver::Head() const
{
    const auto found = std::ranges::find_if(_queue, &Delivery::HoldsUp);
    return found == _queue.end() ? nullptr : *found;
}

/// The first record after the head that may tell whether the head fails alone.
AnswerStepObserver::DeliveryPtr AnswerStepObserver::AfterHead(const DeliveryPtr& head) const
{
    const auto found = std::find_if(std::ranges::find(_queue, head) + 1, _queue.end(),
        [](const DeliveryPtr& each) { return each->HoldsUp() && QueuePolicy::MayTellOfTheHead(each->Kind()); });
    return found == _queue.end() ? nullptr : *found;
}

bool AnswerStepObserver::IsHeldBack(const Delivery& delivery) const
{
    if (!QueuePolicy::WaitsForThoseBefore(delivery.Kind()))
        return false;
    const auto it = std::ranges::find_if(_queue, [&](const DeliveryPtr& each) { return each.get() == &delivery; });
    return std::any_of(_queue.begin(), it, [](const DeliveryPtr& each) { return each->HoldsUp(); });
}

bool AnswerStepObserver::HasLinkChanged() const
{
    return _facts.offlineChecks > 0 && DeviceServices::Current().reachability->Kind() != _offlineLink;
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
    // The backend's word that it has the record confirms it, from whichever send and however late; anything else
    // counts only for the latest send, and once.
    const auto delivered = Bind(this, [this, delivery, send](const Api::ReplyOutcome& outcome) {
        if (!outcome.Is(Api::Outcome::Delivered) && (send != delivery->sends || delivery->replyReceived))
            return;
        OnReply(delivery, {.outcome = outcome, .isSuccess = true}, nullptr);
    });
    const auto failed = Bind(this, [this, delivery, send](const Api::ErrorResponse& response) {
        const QStringList codes = Api::ErrorCodesOf(response);
        const bool isAlreadyThere = response.Outcome().IsBackendsWord() && Api::IsAlreadyThere(codes);
        if (!isAlreadyThere && (send != delivery->sends || delivery->replyReceived))
            return;
        OnReply(delivery, {response.Outcome(), codes, response.Headers()}, &response);
    });
    // What the backend stores anew at each send keeps the date of this one on the disk until a reply comes, so that
    // a restart meanwhile does not send it again while that reply may still come.
    if (delivery->Kind() == QueuePolicy::Kind::Pause) {
        delivery->history.unansweredSince = DateTimeOffset::UtcNow();
        Store(*delivery);
    }
    // Whatever goes wrong, the routine must live on to try again.
    Guarded([&] {
        const QuietSend quiet;
        const ScopedHold late = Api::RequestCare::LateReplyHolds().Take();
        if (delivery->report)
            SessionReports::Send(*delivery->report, delivered, failed);
        else
            delivery->answer.Send(delivered, failed);
    });

    delivery->sentAt = Clock::Now();
    const Clock::Instant deadline = delivery->sentAt + QueuePolicy::ReplyTimeout();
    const auto isAnswered = [delivery, deadline] {
        return delivery->isOver || delivery->replyReceived || Clock::Now() > deadline;
    };
    co_await WaitUntil(isAnswered);
    // No reply in time is a passing fault; a late reply still counts.
    if (!delivery->isOver && !delivery->replyReceived)
        OnReply(delivery, {.outcome = Api::ReplyOutcome()}, nullptr);
}

void AnswerStepObserver::OnReply(
    const DeliveryPtr& delivery, const QueuePolicy::Reply& reply, const Api::ErrorResponse* failure)
{
    if (delivery->isOver)
        return;
    delivery->replyReceived = reply.outcome.has_value();
    if (reply.outcome) {
        delivery->unansweredSince =
            reply.outcome->IsNoReply() ? std::optional(delivery->sentAt) : std::optional<Clock::Instant>();
    }
    const ExercisePtr exercise = ExerciseDefinition::Current();
    const bool isOwnRunning = IsExerciseRunning() && exercise && exercise->AssignmentId() == delivery->assignmentId;
    const QueuePolicy::Try attempt{.isStepAhead = isOwnRunning && exercise->UpcomingStep(),
        .failingSince = delivery->failingSince,
        .turn = delivery->turn,
        .now = Clock::Now(),
        .wallNow = DateTimeOffset::UtcNow()};
    QueuePolicy::History history = delivery->history;
    if (reply.outcome && !reply.outcome->IsNoReply())
        history.unansweredSince.reset();
    const QueuePolicy::Verdict verdict = QueuePolicy::Decide(reply, history, _facts, attempt);
    Log(*delivery, verdict, reply, failure ? failure->StatusCode() : 0);
    Follow(delivery, verdict, failure);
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
    case Decision::LetOthersPass:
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
    const double wait = verdict.decision == Decision::LetOthersPass ? verdict.wait : verdict.queueWait;
    LogErrorFormat(
        this, "Failed at submitting {0}: {1}. Sending it again in {2} s at the earliest.", delivery.Name(), why, wait);
    LogInfoFormat(this, "The queue goes on in {0} s.", verdict.queueWait);
}

void AnswerStepObserver::Follow(
    const DeliveryPtr& delivery, const QueuePolicy::Verdict& verdict, const Api::ErrorResponse* failure)
{
    using QueuePolicy::Decision;
    using QueuePolicy::Reason;
    const Clock::Instant now = Clock::Now();
    const bool hasMetMore = delivery->history != verdict.history;
    const bool heldUp = delivery->HoldsUp();
    delivery->history = verdict.history;
    _facts = verdict.facts;
    // The record after the head goes right after the head's try or not at all: one given later waits its turn.
    if (_facts.turn == QueuePolicy::Turn::Next && !AfterHeadThatMayGo(now))
        _facts.turn = QueuePolicy::Turn::Head;
    if (_facts.offlineChecks > 0)
        _offlineLink = DeviceServices::Current().reachability->Kind();
    _queueDueAt = now + Clock::FromSeconds(verdict.queueWait);
    // Home, and whatever else waits for the queue, may go on once nothing holds it up, though a record that is out
    // of the way keeps the queue going; and whoever tells the participant that all is done, once nothing waits.
    const auto tellIfFree = [this, heldUp] {
        if ((heldUp && HoldsNothingUp()) || IsNothingLeftToSend())
            Broadcast(this, ExerciseEvents::AnswerQueueChanged);
    };

    switch (verdict.decision) {
    case Decision::Deliver: {
        const auto behind = std::ranges::find(_queue, delivery);
        if (verdict.isFreshStartBehind && behind != _queue.end())
            std::for_each(behind + 1, _queue.end(), [](const DeliveryPtr& each) { each->failingSince.reset(); });
        Confirm(delivery);
        // The user data that home read before the session's end reached the backend may offer it still.
        if (delivery->report && delivery->report->State() == Api::Enums::SessionState::Finished && !IsExerciseRunning())
            Broadcast(this, AppCycleEvents::UpdateUserDataRequested);
        return tellIfFree();
    }
    case Decision::Drop:
        Remove(delivery);
        if (verdict.reason == Reason::Gone && !std::exchange(_reportedNotFound, true))
            Broadcast(this, ApiEvents::ResourceNotFound);
        return tellIfFree();
    case Decision::SetAside:
        if (!delivery->report) {
            SetAsideAnswers::Keep(delivery->Stored(), delivery->assignmentId, failure ? failure->StatusCode() : 0,
                failure ? Api::ErrorCodesOf(*failure) : QStringList());
        }
        Confirm(delivery);
        return tellIfFree();
    case Decision::KeepForNextLogin:
        // Nothing more goes under that login; the participant's next one sends it again.
        _endedLogin = delivery->sentUnder;
        break;
    case Decision::LetOthersPass:
        delivery->dueAt = now + Clock::FromSeconds(verdict.wait);
        CountAsDone(delivery);
        tellIfFree();
        break;
    case Decision::TryAgain:
        break;
    }
    delivery->failingSince = verdict.failingSince;
    // The stored copy holds what the record has met; a try without a network adds nothing to it.
    if (hasMetMore)
        Store(*delivery);
}

void AnswerStepObserver::Store(const Delivery& delivery)
{
    if (delivery.report) {
        _reports.Update(*delivery.report, delivery.history);
    } else if (delivery.answer.record) {
        _requests.Update(delivery.Stored());
    }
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
