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

/// Delivers every answer and every session report, one request at a time and in the order given, and keeps the
/// unconfirmed ones across restarts, logins and assignments. What becomes of a record after each try, and which record
/// goes next, is QueuePolicy's to say: the head keeps its place while it fails, unless the backend takes the records
/// after it, and then lets them pass. A session report, and a summary, waits for every record before it but those.
class AnswerStepObserver : public BaseObserver<AnswerStepObserver, AppCycleEvents, ApiEvents>, public IAnswerQueue {
public:
    void Enqueue(PendingAnswer answer) override;
    /// Behind the answers given before it. `onFirstTry` is called once its first try is over, whatever came of it, or
    /// at once when other records are ahead of it.
    void Report(const Api::SessionReport& report, Action onFirstTry = {});

    /// Nothing holds up the participant: what lets the others pass does not count, while answers and reports from
    /// before a restart do, also while their assignment is not loaded yet.
    bool HoldsNothingUp() const;
    /// Nothing waits to be sent, also out of the way. What was set aside is never sent again, so it does not count.
    bool IsNothingLeftToSend() const;
    int ProcessedStepsOf(int assignmentId) const override;
    Routine TryWaitUntilNothingHeldUpRoutine(float maxDuration);

    /// Raised as soon as a new answer is on the disk.
    Signal<const PendingAnswer&> AnswerStored;

protected:
    void Initialize() override;

private:
    struct Delivery;
    using DeliveryPtr = std::shared_ptr<Delivery>;

    /// A reply to any request of the app: the backend's word may show that it is back.
    void OnAnyReply(const ApiResponseArgs& args);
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
    /// The first record that holds the others up.
    DeliveryPtr Head() const;
    /// The first after the head that may be tried in its place, to tell whether the head fails alone.
    DeliveryPtr AfterHead(const DeliveryPtr& head) const;
    /// That one, where it may be sent at `now`.
    DeliveryPtr AfterHeadThatMayGo(Clock::Instant now) const;
    bool IsHeldBack(const Delivery& delivery) const;
    bool IsKeptForNextLogin() const;
    /// The device's link has changed since a check found no network: the queue looks again at once.
    bool HasLinkChanged() const;
    Routine SendOnce(DeliveryPtr delivery);
    /// What came of a try, or of none, without a network: the policy's verdict, logged and followed.
    void OnReply(const DeliveryPtr& delivery, const QueuePolicy::Reply& reply, const Api::ErrorResponse* failure);
    void Log(const Delivery& delivery, const QueuePolicy::Verdict& verdict, const QueuePolicy::Reply& reply,
        int status) const;
    void Follow(const DeliveryPtr& delivery, const QueuePolicy::Verdict& verdict, const Api::ErrorResponse* failure);
    void Confirm(const DeliveryPtr& delivery);
    /// Its step is done for the exercise and a resume, though the record may still wait for the backend.
    void CountAsDone(const DeliveryPtr& delivery);
    void Remove(const DeliveryPtr& delivery);
    /// On the disk, with what it has met.
    void Store(const Delivery& delivery);

    /// Whose answers these are. Absent until the store has been read.
    std::optional<int> _userId;
    RequestsContainer _requests;
    SessionReports _reports;
    /// The oldest of the stored reports that were read from the disk and are not queued yet.
    size_t _reportsToRequeue = 0;
    std::deque<DeliveryPtr> _queue;
    /// What the backend has shown of this participant's records, in this run.
    QueuePolicy::Facts _facts;
    /// The link that the device had at the latest check that found no network.
    NetworkReachability _offlineLink = NetworkReachability::NotReachable;
    /// Nothing is tried before this.
    Clock::Instant _queueDueAt{};
    /// The login that the backend has ended: nothing is sent while it is the present one.
    std::optional<int> _endedLogin;
    RoutineHandle _processRoutine;
    RoutineHandle _reloadRoutine;
    bool _reportedNotFound = false;
};

}
