#include "exercise/run/queue/StoredAnswersReload.h"

#include "app/AppState.h"
#include "app/QuietRequests.h"
#include "app/settings/Settings.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/run/queue/QueuePolicy.h"
#include "foundation/logging/LogExtensions.h"
#include "host/frames/Wait.h"
#include "rest/client/Outcome.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/sessions/AssignmentsApi.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto Facility = "StoredAnswersReload";

bool IsExerciseRunning()
{
    return IsInExercise(Settings::NonPersistent().AppState());
}

}

Routine StoredAnswersReload::Run(Queue queue)
{
    // The home screen is built in the frame of its request.
    co_await NextFrame();
    Api::RetryPace pace;
    int refusals = 0;
    while (true) {
        // The user data names the assignment of the moment; what is stored of any other goes as it is.
        const int named = Settings::Exercise().AssignmentId();
        std::vector<PendingAnswer> waiting;
        for (PendingAnswer& answer : queue.storedButNotQueued()) {
            if (answer.assignmentId == named)
                waiting.push_back(std::move(answer));
            else
                queue.append(std::move(answer));
        }
        if (waiting.empty())
            co_return;

        const auto loaded = [named] {
            const ExercisePtr exercise = ExerciseDefinition::Current();
            return exercise && exercise->AssignmentId() == named ? exercise : nullptr;
        };
        const auto attempt = std::make_shared<Attempt>();
        if (!loaded() && !IsExerciseRunning())
            co_await LoadAssignment(named, attempt);
        if (const ExercisePtr exercise = loaded()) {
            Apply(*exercise, waiting, queue);
            pace.Reset();
            continue;
        }
        // The assignment is there, but not what it needs to run: its answers need no step to be sent, and go as they
        // are, so that nothing waits for a load that may never work.
        if (attempt->hasArrived) {
            LogErrorFormat(Facility, "Assignment {0} cannot be loaded: sending its answers {1} as they are.", named,
                RequestsContainer::StepIdentifiersOf(waiting));
            for (PendingAnswer& answer : waiting)
                queue.append(std::move(answer));
            continue;
        }
        const std::optional<Api::ErrorResponse>& failure = attempt->failure;
        LogError(Facility, "Failed to load assignment, but there are still pending answer steps!");
        // Only the backend's own refusal, which no repetition changes, ends the wait: each answer's own reply then
        // says what becomes of it. An ended login is not the assignment's, and its answers wait for the next login.
        const bool isRefused =
            failure && failure->Outcome().IsBackendsRefusal() && failure->Outcome().Is(Api::Outcome::RefusedForGood);
        if (isRefused && ++refusals >= REFUSED_ASSIGNMENT_TRIES) {
            LogErrorFormat(Facility,
                "The backend refuses assignment {0}, status {1}: sending its answers {2} as they are.", named,
                failure->StatusCode(), RequestsContainer::StepIdentifiersOf(waiting));
            queue.tell(*failure);
            for (PendingAnswer& answer : waiting)
                queue.append(std::move(answer));
            continue;
        }
        // Outside the co_await: g++ 12 destroys a conditional's temporaries twice there.
        std::optional<Api::Headers> reply;
        if (failure)
            reply = failure->Headers();
        const double wait = pace.Next(reply);
        co_await WaitForSeconds(wait);
    }
}

/// Quietly, since it is tried again until it works.
Routine StoredAnswersReload::LoadAssignment(int assignmentId, std::shared_ptr<Attempt> attempt)
{
    // Only its own requests are quiet, so it holds quiet only while it sends them: whatever the participant asks
    // for meanwhile may show its failure.
    const auto call = [assignmentId] {
        const QuietRequests quiet;
        return Api::Swagger::AssignmentsApi().ApiV1AssignmentsByIdGetYieldWithHttpInfo(assignmentId);
    }();
    const Clock::Instant deadline = Clock::Now() + QueuePolicy::ReplyTimeout();
    const auto isAnswered = [call, deadline] { return !call->KeepWaiting() || Clock::Now() > deadline; };
    co_await WaitUntil(isAnswered);

    const auto& assignment = call->SuccessInfo() ? call->SuccessInfo()->Data() : std::nullopt;
    if (call->ErrorInfo())
        attempt->failure = *call->ErrorInfo();
    if (assignment && !IsExerciseRunning()) {
        attempt->hasArrived = true;
        const auto isLoaded = std::make_shared<bool>(false);
        {
            const QuietRequests quiet;
            ExerciseDefinition::SetExercise(*assignment, [isLoaded] { *isLoaded = true; });
        }
        // An exercise whose load fails stops being current.
        const auto isOver = [isLoaded, exercise = ExerciseDefinition::Current()] {
            return *isLoaded || !exercise || ExerciseDefinition::Current() != exercise;
        };
        co_await WaitUntil(isOver);
    }
}

void StoredAnswersReload::Apply(
    ExerciseDefinition& exercise, const std::vector<PendingAnswer>& answers, const Queue& queue)
{
    for (PendingAnswer answer : answers) {
        if (const auto step = exercise.FindStepOf(*answer.record)) {
            step->SetIsQueued(true);
            if (answer.processedSteps)
                answer.step = step;
        } else {
            // It names its own route and session: the backend says what becomes of it.
            LogErrorFormat(Facility,
                "Couldn't find unanswered Step '{0}' in current Assignment '{1}'. Sending it as it is.",
                answer.StepIdentifier(), exercise.AssignmentId());
        }
        queue.append(std::move(answer));
    }
}

}
