#pragma once

#include "app/events/AppCycleEvents.h"
#include "exercise/model/answers/IAnswerQueue.h"
#include "exercise/run/queue/RequestsContainer.h"
#include "foundation/events/BaseObserver.h"
#include "host/core/Signal.h"

#include <deque>

namespace Quorvane::Veltaro {

class ExerciseDefinition;

/// Delivers every answer, one at a time and in the order given, and keeps the unconfirmed ones across restarts.
class AnswerStepObserver : public BaseObserver<AnswerStepObserver, AppCycleEvents>, public IAnswerQueue {
public:
    static constexpr float NO_CONNECTION_TIMEOUT = 1;
    /// The first wait before an answer is sent again. It doubles with each further failure of the same answer.
    static constexpr float RETRY_SEND_TIMEOUT = 0.5f;
    /// The longest wait, also when the backend asks for more with "Retry-After".
    static constexpr float MAX_RETRY_SEND_TIMEOUT = 30;
    /// Posts of an answer that the backend refuses for good before it is set aside: about 15 s of trying, in case
    /// the refusal passes.
    static constexpr int REFUSED_SEND_TRIES = 6;
    static constexpr float REPLY_TIMEOUT = 10;
    /// The first wait before the assignment of stored answers is asked for again. It doubles up to the longest wait.
    static constexpr float RETRY_RELOAD_TIMEOUT = 3;

    void Enqueue(PendingAnswer answer) override;

    /// Answers from before a restart count too, also while their assignment is not loaded yet.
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
    void Append(PendingAnswer answer, int assignmentId);

    void RequeueStoredAnswers();
    std::vector<PendingAnswer> StoredButNotQueued() const;
    Routine ReloadRoutine();
    Routine LoadAssignment(int assignmentId);
    void ApplyStoredAnswers(ExerciseDefinition& exercise);

    Routine ProcessQueueRoutine();
    Routine SendOnce(DeliveryPtr delivery);
    void OnRefused(const DeliveryPtr& delivery, const Api::ErrorResponse& response, bool tokenWasFresh);
    void OnNotFound(const DeliveryPtr& delivery);
    void SetAside(const DeliveryPtr& delivery, int status, const QStringList& errorCodes);
    double NextWait(Delivery& delivery);
    void Confirm(const DeliveryPtr& delivery);
    void Remove(const DeliveryPtr& delivery);

    /// Whose answers these are. Absent until the store has been read.
    std::optional<int> _userId;
    RequestsContainer _requests;
    std::deque<DeliveryPtr> _queue;
    RoutineHandle _processRoutine;
    RoutineHandle _reloadRoutine;
    bool _reportedNotFound = false;
};

}
