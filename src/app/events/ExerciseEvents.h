#pragma once

#include "foundation/events/BaseArgs.h"

namespace Quorvane::Veltaro {

/// An exercise and its steps. The payloads that carry a step stand beside the steps.
VELTARO_ENUM(ExerciseEvents, ExerciseBecameAvailable, StartExerciseRequested, ResumeExerciseRequested, ExerciseStarted,
    AnswerQueueChanged, ExerciseCompleted, ExerciseCancelled, ExerciseOver, StepStarted, StepCompleted, StepSkipped,
    StepTimedOut, SelfEvaluationAsked, SelfEvaluationAnswered, UserInteracted, ProblemEvaluationAsked,
    ProblemEvaluationAnswered, StoredAnswersAssignmentRefused)

/// The assignment to start or resume. A test exercise leaves the backend's session as it is.
class ExerciseRequestArgs : public BaseArgs<ExerciseEvents> {
public:
    ExerciseRequestArgs(int exerciseId, bool testExercise)
        : _exerciseId(exerciseId)
        , _testExercise(testExercise)
    {
    }

    int ExerciseId() const { return _exerciseId; }
    bool TestExercise() const { return _testExercise; }

private:
    int _exerciseId;
    bool _testExercise;
};

}
