#pragma once

#include "app/events/AppCycleEvents.h"
#include "exercise/model/answers/IAnswerQueue.h"
#include "exercise/run/queue/QueuePolicy.h"
#include "exercise/run/queue/RequestsContainer.h"
#include "exercise/run/queue/SessionReports.h"
#include "foundation/events/BaseObserver.h"
#include "host/core/Signal.h"
#include "host/device/Network.h"
#include "rest/client/ApiEvents.h"

#include <deque>

namespace Quorvane::Veltaro {

/// Delivers every answer and every session report, one request at a time, and keeps the unconfirmed ones across
/// restarts, logins and assignments. What becomes of a record after each try is QueuePolicy's to say. A record that
/// fails waits for its next try while those after it go on; a session report, and a summary, waits for every record
/// before it but those that have stepped out of the way.
class AnswerStepObserver : public BaseObserver<AnswerStepObserver, AppCycleEvents, ApiEvents>, public IAnswerQueue {
public:
    static constexpr float REPLY_TIMEOUT = 10;

    void Enqueue(PendingAnswer answer) override;
    /// Behind the answers given before it. `onFirstTry` is called once its first try is over, whatever came of it, or
    /// at once when other records are ahead of it.
    void Report(const Api::SessionReport& report, Action onFirstTry = {});

    /// Nothing holds up the participant: what has stepped out of the way does not count, while answers and reports
    /// from before a restart do, also while their assignment is not loaded yet.
    bool QueueIsEmpty() const;
    /// The backend has everything: nothing waits, also out of the way.
    bool IsAllDelivered() const;
    int ProcessedStepsOf(int assignmentId) const override;
    Routine TryWaitForEmptyQueueRoutine(float maxDuration);

    /// Raised as soon as a new answer is on the disk.
    Signal<const PendingAnswer&> AnswerStored;

protected:
    void Initialize() override;

private:
    struct Delivery;
    using DeliveryPtr = std::shared_ptr<Delivery>;

    void OpenStore();
    void Clear();
    void Append(DeliveryPtr delivery);
    /// For its own assignment.
    void Append(PendingAnswer answer);

    void RequeueStoredAnswers();
    std::vector<PendingAnswer> StoredButNotQueued() const;
    void RequeueStoredReports();

    Routine ProcessQueueRoutine();
    /// The record to send now, or null.
    DeliveryPtr NextDue() const;
    bool IsHeldBack(const Delivery& delivery) const;
    bool IsKeptForNextLogin() const;
    /// The device's link has changed since a check found no network: the queue looks again at once.
    bool HasLinkChanged() const;
    Routine SendOnce(DeliveryPtr delivery);
    /// What came of a try, or of none, without a network: the policy's verdict, logged and followed.
    void OnReply(const DeliveryPtr& delivery, const QueuePolicy::Reply& reply, const Api::ErrorResponse* failure);
    QueuePolicy::Run RunFor(const Delivery& delivery) const;
    void Log(const Delivery& delivery, const QueuePolicy::Verdict& verdict, const QueuePolicy::Reply& reply,
        int status) const;
    void Follow(const DeliveryPtr& delivery, const QueuePolicy::Verdict& verdict, const Api::ErrorResponse* failure);
    void Confirm(const DeliveryPtr& delivery);
    /// Its step is done for the exercise and a resume, though the record may still wait for the backend.
    void CountAsDone(const DeliveryPtr& delivery);
    void Remove(const DeliveryPtr& delivery);

    /// Whose answers these are. Absent until the store has been read.
    std::optional<int> _userId;
    RequestsContainer _requests;
    SessionReports _reports;
    /// The oldest of the stored reports that were read from the disk and are not queued yet.
    size_t _reportsToRequeue = 0;
    std::deque<DeliveryPtr> _queue;
    /// When the queue last delivered a record.
    std::optional<Clock::Instant> _lastDelivery;
    /// Passing faults in a row, of whichever records: while nothing goes through, the queue as a whole slows down.
    int _queueFaults = 0;
    /// Checks in a row that found no network, and the link that the device had at the last of them.
    int _offlineChecks = 0;
    NetworkReachability _offlineLink = NetworkReachability::NotReachable;
    Clock::Instant _queueDueAt{};
    /// The record that failed last, after which the next try looks first.
    std::weak_ptr<Delivery> _lastFailed;
    /// The login that the backend has ended: nothing is sent while it is the present one.
    std::optional<int> _endedLogin;
    RoutineHandle _processRoutine;
    RoutineHandle _reloadRoutine;
    bool _reportedNotFound = false;
};

}
