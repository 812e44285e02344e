#pragma once

#include "app/events/AppCycleEvents.h"
#include "exercise/model/answers/IAnswerQueue.h"
#include "exercise/run/queue/RequestsContainer.h"
#include "exercise/run/queue/SessionReports.h"
#include "foundation/events/BaseObserver.h"
#include "host/core/Signal.h"
#include "rest/client/ApiEvents.h"

#include <deque>

namespace Quorvane::Veltaro {

class ExerciseDefinition;

/// Delivers every answer and every session report, one at a time and in the order given, and keeps the unconfirmed
/// ones across restarts. Whatever fails is sent again at the retry pace of the REST client.
class AnswerStepObserver : public BaseObserver<AnswerStepObserver, AppCycleEvents, ApiEvents>, public IAnswerQueue {
public:
    static constexpr float NO_CONNECTION_TIMEOUT = 1;
    /// Posts of a record that the backend refuses for good before it is set aside: about 15 s of trying, in case
    /// the refusal passes.
    static constexpr int REFUSED_SEND_TRIES = 6;
    /// How long a record may keep failing while the backend takes other requests, before it is set aside like a
    /// refused one. While nothing at all goes through, nothing is set aside.
    static constexpr double LONGEST_FAULT_SECONDS = 600;
    static constexpr float REPLY_TIMEOUT = 10;
    /// Refusals of the assignment of stored answers, over at least the given time, before those answers are set
    /// aside: its step numbers are gone, and no later try brings them back.
    static constexpr int RELOAD_REFUSED_TRIES = 5;
    static constexpr double RELOAD_REFUSED_SECONDS = 120;

    void Enqueue(PendingAnswer answer) override;
    /// Behind the answers given before it. `onFirstTry` is called once its first try is over, whatever came of it, or
    /// at once when other records are ahead of it.
    void Report(const Api::SessionReport& report, Action onFirstTry = {});

    /// Answers and reports from before a restart count too, also while their assignment is not loaded yet.
    bool QueueIsEmpty() const;
    /// Shows the waiting indicator while it waits.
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

    void RequeueStoredAnswers();
    std::vector<PendingAnswer> StoredButNotQueued() const;
    void RequeueStoredReports();
    Routine ReloadRoutine();
    Routine LoadAssignment(int assignmentId, std::shared_ptr<int> failure);
    void ApplyStoredAnswers(ExerciseDefinition& exercise);
    void SetAsideStoredAnswers(int status);

    Routine ProcessQueueRoutine();
    Routine SendOnce(DeliveryPtr delivery);
    void OnFailed(const DeliveryPtr& delivery, const Api::ErrorResponse& response);
    void OnPassingFault(const DeliveryPtr& delivery, int status, const QStringList& errorCodes);
    void OnNotFound(const DeliveryPtr& delivery);
    void SetAside(const DeliveryPtr& delivery, int status, const QStringList& errorCodes, const QString& why);
    double NextWait(Delivery& delivery);
    void Confirm(const DeliveryPtr& delivery);
    void Remove(const DeliveryPtr& delivery);

    /// Whose answers these are. Absent until the store has been read.
    std::optional<int> _userId;
    RequestsContainer _requests;
    SessionReports _reports;
    /// The oldest of the stored reports that were read from the disk and are not queued yet.
    size_t _reportsToRequeue = 0;
    std::deque<DeliveryPtr> _queue;
    /// When the backend last took any request.
    std::optional<Clock::Instant> _lastDelivery;
    RoutineHandle _processRoutine;
    RoutineHandle _reloadRoutine;
    bool _reportedNotFound = false;
};

}
