/*
 * Leaves event wiring to Initialize and lets a choice, a time-out and a skip all end in the same
 * Record, which is why the handlers can stay private.
 */
#pragma once

#include "exercise/model/events/ParadigmArgs.h"
#include "exercise/run/paradigms/BaseParadigmObserver.h"
#include "screens/exercise/paradigms/PatternCompletionLayout.h"

namespace Quorvane::Veltaro {

/// Runs the steps that ask which object stood at a place of a room.
class PatternCompletionObserver : public BaseParadigmObserver<PatternCompletionObserver, PatternCompletionLayout> {
private:
    void Initialize() override;
    void StepTimedOut(const StepArgs& args) override;
    // Without a choice the record still gets its status and the expected answer, but its answer
    // stays unset.
    void RecordWithoutAnswer(StepStatus status) override { Record(status, std::nullopt); }

    void OnLearningRequested(const PatternCompletionRequestArgs& args);
    Routine LearningRoutine(std::shared_ptr<PatternCompletionStep> step);
    void OnRetrievalRequested(const PatternCompletionRequestArgs& args);
    void OnTimeUp();

    void OnObjectChosen(PatternCompletionAnswer answer, float feedbackDuration, const Action& finish);
    void OnAnswered(const PatternCompletionAnswerArgs& args);
    void Record(StepStatus status, std::optional<PatternCompletionAnswer> answer) const;
};

}
