#include "exercise/run/queue/AnswerStepObserver.h"

#include "app/LoginState.h"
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
#include "rest/client/ApiEvents.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/sessions/AssignmentsApi.h"
#include "ui/kit/overlays/WaitingIndicatorLayout.h"

#include <QRegularExpression>

#include <cmath>

namespace Quorvane::Veltaro {
namespace {

/// How long after a 401 the token that replaced the refused one cannot have expired itself.
constexpr double FreshTokenSeconds = 30;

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

/// A refusal that sending the same record again will not change. A 401 asks for a new token, a 404 has rules of its
/// own, and 408 and 429 say that the backend is busy.
bool IsRefusedForGood(int status)
{
    return status >= 400 && status < 500 && status != 401 && status != 404 && status != 408 && status != 429;
}

/// In seconds from now, given as a number or as an HTTP date.
std::optional<double> RetryAfter(const Api::Headers& headers)
{
    const auto found = headers.find("Retry-After");
    if (found == headers.end())
        return std::nullopt;
    const QString value = found->second.trimmed();
    if (QRegularExpression("^\\d{1,9}$").match(value).hasMatch())
        return value.toDouble();
    // An HTTP date is always in GMT, which the parser knows only as an offset.
    const QDateTime date =
        QDateTime::fromString(QString(value).replace(QRegularExpression(" GMT$"), " +0000"), Qt::RFC2822Date);
    if (!date.isValid())
        return std::nullopt;
    return std::max(0.0, (DateTimeOffset::FromQDateTime(date) - DateTimeOffset::UtcNow()).TotalSeconds());
}

/// The wait after one more failure in a row: it doubles each time, up to the longest.
double GrowingWait(double first, int& failures)
{
    const double wait = std::min<double>(first * std::exp2(failures), AnswerStepObserver::MAX_RETRY_SEND_TIMEOUT);
    failures = std::min(failures + 1, 30);
    return wait;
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
    struct Refusal {
        int tokenNumber;
        Clock::Instant time;
    };

    PendingAnswer answer;
    int assignmentId;
    bool replyReceived = false;
    /// Confirmed or dropped. Later replies change nothing.
    bool isOver = false;
    /// Set while the last send was answered with 401.
    std::optional<Refusal> unauthorized;
    /// Failures in a row, each of which makes the next wait longer.
    int failures = 0;
    /// Replies that no later send is likely to change.
    int refusals = 0;
    /// What the last failed reply asked for, in seconds.
    std::optional<double> retryAfter;
    /// The last send met a 404 during the assignment, which is sent again at the first pace.
    bool wasNotFound = false;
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
    if (answer.record && _requests.Add(answer))
        Guarded([&] { AnswerStored(answer); });
    Append(std::move(answer), Settings::Exercise().AssignmentId());
}

bool AnswerStepObserver::QueueIsEmpty() const
{
    return _queue.empty() && (_userId ? _requests.IsEmpty() : Settings::Exercise().CurrentResultsJson().isEmpty());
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
}

/// Only the memory: the stored copy is sent after that user's next login.
void AnswerStepObserver::Clear()
{
    _processRoutine.Stop();
    _reloadRoutine.Stop();
    for (const DeliveryPtr& delivery : std::exchange(_queue, {}))
        delivery->isOver = true;
    _requests = RequestsContainer();
    _userId.reset();
}

void AnswerStepObserver::Append(PendingAnswer answer, int assignmentId)
{
    _queue.push_back(std::make_shared<Delivery>(Delivery{std::move(answer), assignmentId}));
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
    if (!_reloadRoutine.IsRunning() && !StoredButNotQueued().empty())
        _reloadRoutine = StartRoutine(ReloadRoutine());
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
    // Like the answers themselves, a backend that keeps failing is asked less and less often.
    int failures = 0;
    while (!StoredButNotQueued().empty()) {
        if (!loaded() && !IsExerciseRunning())
            co_await LoadAssignment(_requests.AssignmentId());
        if (const ExercisePtr exercise = loaded()) {
            ApplyStoredAnswers(*exercise);
            failures = 0;
        } else {
            LogError(this, "Failed to load assignment, but there are still pending answer steps!");
            co_await WaitForSeconds(GrowingWait(RETRY_RELOAD_TIMEOUT, failures));
        }
    }
}

/// Quietly, since it is tried again until it works.
Routine AnswerStepObserver::LoadAssignment(int assignmentId)
{
    const ScopedHold quiet = NetworkErrorPopups::Quiet();
    const ScopedHold hidden = WaitingIndicator::Hide();
    const auto call = Api::Swagger::AssignmentsApi().ApiV1AssignmentsByIdGetYield(assignmentId);
    const Clock::Instant deadline = Clock::Now() + Clock::FromSeconds(REPLY_TIMEOUT);
    const auto isAnswered = [call, deadline] { return !call->KeepWaiting() || Clock::Now() > deadline; };
    co_await WaitUntil(isAnswered);

    if (call->Data() && !IsExerciseRunning()) {
        const auto isLoaded = std::make_shared<bool>(false);
        ExerciseDefinition::SetExercise(*call->Data(), [isLoaded] { *isLoaded = true; });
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
            Append(answer, exercise.AssignmentId());
        } else {
            LogErrorFormat(this, "Couldn't find unanswered Step '{0}' in current Assignment '{1}'.",
                answer.StepIdentifier(), exercise.AssignmentId());
            LogErrorFormat(this, "Removing it from CurrentResultsJson:\n{0}", answer.StepIdentifier());
            _requests.Remove(answer.record);
        }
    }
}

Routine AnswerStepObserver::ProcessQueueRoutine()
{
    _reportedNotFound = false;
    while (!_queue.empty()) {
        const DeliveryPtr head = _queue.front();
        if (!head->answer.record) {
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
    co_await WaitUntil([] { return !LoginState::IsRenewing(); });
    if (delivery->isOver)
        co_return;

    const int tokenNumber = LoginState::TokenNumber();
    const auto refusal = std::exchange(delivery->unauthorized, {});
    const bool tokenIsFresh = refusal && tokenNumber > refusal->tokenNumber
        && Clock::ToSeconds(Clock::Now() - refusal->time) < FreshTokenSeconds;
    const auto onRefused = [this, delivery, tokenNumber, tokenIsFresh](const Api::ErrorResponse& response) {
        if (response.StatusCode() == 401)
            delivery->unauthorized = {tokenNumber, Clock::Now()};
        OnRefused(delivery, response, tokenIsFresh);
    };

    delivery->replyReceived = false;
    // Whatever goes wrong, the routine must live on to try again.
    Guarded([&] {
        const QuietSend quiet;
        delivery->answer.Send(Bind(this, [this, delivery] { Confirm(delivery); }), Bind(this, onRefused));
    });

    const Clock::Instant deadline = Clock::Now() + Clock::FromSeconds(REPLY_TIMEOUT);
    const auto isAnswered = [delivery, deadline] {
        return delivery->isOver || delivery->replyReceived || Clock::Now() > deadline;
    };
    co_await WaitUntil(isAnswered);
}

void AnswerStepObserver::OnRefused(const DeliveryPtr& delivery, const Api::ErrorResponse& response, bool tokenWasFresh)
{
    if (delivery->isOver)
        return;
    const QStringList codes = ErrorCodes(response);
    // With a 401, "Unauthorized" may only mean that the token has expired.
    const bool isNoLongerAccepted = codes.contains("Unauthorized") && (response.StatusCode() != 401 || tokenWasFresh);
    if (isNoLongerAccepted || codes.contains("EntryAlreadyExists") || codes.contains("SessionSummaryAlreadyExists")) {
        LogInfoFormat(
            this, "Expected Error code received:'{0}'. you can ignore the following error messages.", codes[0]);
        Confirm(delivery);
    } else if (response.StatusCode() == 404) {
        OnNotFound(delivery);
    } else {
        LogErrorFormat(this, "Failed at submitting AnswerStep with ID {0}. ErrorCode: {1}",
            delivery->answer.StepIdentifier(), codes.value(0));
        delivery->replyReceived = true;
        delivery->retryAfter = RetryAfter(response.Headers());
        if (IsRefusedForGood(response.StatusCode()) && ++delivery->refusals >= REFUSED_SEND_TRIES)
            SetAside(delivery, response.StatusCode(), codes);
    }
}

/// So that one answer that the backend will never take neither blocks those after it nor keeps the session open.
void AnswerStepObserver::SetAside(const DeliveryPtr& delivery, int status, const QStringList& errorCodes)
{
    LogErrorFormat(this, "Setting aside the answer of step {0}: refused with status {1}, {2} times.",
        delivery->answer.StepIdentifier(), status, delivery->refusals);
    SetAsideAnswers::Keep(delivery->answer, delivery->assignmentId, status, errorCodes);
    // Its step counts as done, so that a resume does not ask it again.
    Confirm(delivery);
}

double AnswerStepObserver::NextWait(Delivery& delivery)
{
    if (delivery.isOver)
        return 0;
    if (std::exchange(delivery.wasNotFound, false))
        return RETRY_SEND_TIMEOUT;
    double wait = GrowingWait(RETRY_SEND_TIMEOUT, delivery.failures);
    if (const auto asked = std::exchange(delivery.retryAfter, std::nullopt))
        wait = std::clamp<double>(*asked, wait, MAX_RETRY_SEND_TIMEOUT);
    LogInfoFormat(this, "Sending the answer of step {0} again in {1} s.", delivery.answer.StepIdentifier(), wait);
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
    // The count of processed steps belongs to the next assignment by now.
    if (delivery->assignmentId != Settings::Exercise().AssignmentId())
        delivery->answer.processedSteps.reset();
    Guarded([&] { delivery->answer.Confirm(); });
}

void AnswerStepObserver::Remove(const DeliveryPtr& delivery)
{
    delivery->isOver = true;
    std::erase(_queue, delivery);
    if (_requests.Contains(delivery->answer.record))
        _requests.Remove(delivery->answer.record);
}

}
