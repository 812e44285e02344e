#include "exercise/run/queue/StoredAnswersReload.h"

#include "app/AppState.h"
#include "app/QuietRequests.h"
#include "app/settings/Settings.h"
#include "exercise/model/ExerciseDefinition.h"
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

Routine StoredAnswersReload::Run(const RequestsContainer& requests, Queue queue)
{
    const auto loaded = [&requests] {
        const ExercisePtr exercise = ExerciseDefinition::Current();
        return exercise && exercise->AssignmentId() == requests.AssignmentId() ? exercise : nullptr;
    };
    // The home screen is built in the frame of its request.
    co_await NextFrame();
    Api::RetryPace pace;
    // The user data names the assignment of the moment: once the study has moved on, its answers are given up.
    const auto isNamed = [&requests] { return requests.AssignmentId() == Settings::Exercise().AssignmentId(); };
    while (!queue.storedButNotQueued().empty() && isNamed()) {
        const auto failure = std::make_shared<std::optional<Api::ErrorResponse>>();
        if (!loaded() && !IsExerciseRunning())
            co_await LoadAssignment(requests.AssignmentId(), failure);
        if (const ExercisePtr exercise = loaded()) {
            Apply(*exercise, queue);
            pace.Reset();
            continue;
        }
        // While the user data names the assignment, its answers wait for it, whatever the backend says of it now.
        LogError(Facility, "Failed to load assignment, but there are still pending answer steps!");
        // Outside the co_await: g++ 12 destroys a conditional's temporaries twice there.
        std::optional<Api::Headers> reply;
        if (*failure)
            reply = (*failure)->Headers();
        const double wait = pace.Next(reply);
        co_await WaitForSeconds(wait);
    }
}

/// Quietly, since it is tried again until it works. `failure` gets the reply of a failed load.
Routine StoredAnswersReload::LoadAssignment(
    int assignmentId, std::shared_ptr<std::optional<Api::ErrorResponse>> failure)
{
    // Only its own requests are quiet, so it holds quiet only while it sends them: whatever the participant asks
    // for meanwhile may show its failure.
    const auto call = [assignmentId] {
        const QuietRequests quiet;
        return Api::Swagger::AssignmentsApi().ApiV1AssignmentsByIdGetYieldWithHttpInfo(assignmentId);
    }();
    const Clock::Instant deadline = Clock::Now() + Clock::FromSeconds(REPLY_TIMEOUT);
    const auto isAnswered = [call, deadline] { return !call->KeepWaiting() || Clock::Now() > deadline; };
    co_await WaitUntil(isAnswered);

    const auto& assignment = call->SuccessInfo() ? call->SuccessInfo()->Data() : std::nullopt;
    if (call->ErrorInfo())
        *failure = *call->ErrorInfo();
    if (assignment && !IsExerciseRunning()) {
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

void StoredAnswersReload::Apply(ExerciseDefinition& exercise, const Queue& queue)
{
    for (PendingAnswer& answer : queue.storedButNotQueued()) {
        if (const auto step = exercise.FindStepOf(*answer.record)) {
            step->SetIsQueued(true);
            if (answer.processedSteps)
                answer.step = step;
            queue.append(answer, exercise.AssignmentId());
        } else {
            LogErrorFormat(Facility, "Couldn't find unanswered Step '{0}' in current Assignment '{1}'.",
                answer.StepIdentifier(), exercise.AssignmentId());
            LogErrorFormat(Facility, "Removing it from CurrentResultsJson:\n{0}", answer.StepIdentifier());
            queue.remove(answer);
        }
    }
}

}
