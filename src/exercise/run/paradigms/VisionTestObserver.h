#pragma once

#include "exercise/model/events/ParadigmArgs.h"
#include "exercise/run/paradigms/BaseParadigmObserver.h"
#include "rest/records/paradigms/VisionTest.h"
#include "screens/exercise/paradigms/VisionTestLayout.h"

namespace Quorvane::Veltaro {

/// Runs the steps of the vision test, counts how they went, and ends the assignment with the result.
class VisionTestObserver : public BaseParadigmObserver<VisionTestObserver, VisionTestLayout> {
public:
    static constexpr float VisionTestOptimalResultThreshold = 0.66f;

    int CorrectAnswers() const { return _rightAnswers; }
    int WrongAnswers() const { return _wrongAnswers; }
    int TimedOutSteps() const { return _timedOutSteps; }
    int AllValidSteps() const { return _rightAnswers + _wrongAnswers; }
    int AllSteps() const { return AllValidSteps() + _timedOutSteps; }
    /// The share of right answers among all steps; 0 before the first.
    float Result() const { return static_cast<float>(_rightAnswers) / std::max(1, AllSteps()); }
    void ResetResult() { _rightAnswers = _wrongAnswers = _timedOutSteps = 0; }

    /// Whether the running test is a repetition.
    bool IsRetry() const { return _isRetry; }
    void SetIsRetry(bool isRetry) { _isRetry = isRetry; }

    /// The repeat asks nothing, so what the participant said about the first run waits here for the repeat's summary.
    /// It is stored with the unfinished exercise, so that a restart during the repeat loses none of it.
    void KeepForRepeat(const Api::VisionTestSummaryRequest& summary);
    /// What was kept for the session's repeat; absent when nothing was. Finding it makes the test a repetition again,
    /// as after a restart.
    std::optional<Api::VisionTestSummaryRequest> KeptForRepeat(int sessionId);
    /// Once the summary has it.
    void ForgetRepeat();

    /// Forgets the counts, closes the session and ends the exercise.
    void Finish();

private:
    void Initialize() override;
    void RecordWithoutAnswer(StepStatus status) override;

    void OnStepRequested(const VisionTestRequestArgs& args);
    void OnAnswered(const VisionTestAnswerArgs& args);
    void OnExerciseCompleted();
    void Record(VisionTestStep& step, StepStatus status, const ClickAnswer* answer) const;

    int _rightAnswers = 0;
    int _wrongAnswers = 0;
    int _timedOutSteps = 0;
    bool _isRetry = false;
    /// Set while the disk refuses what was kept for the repeat.
    std::optional<Api::VisionTestSummaryRequest> _unsavedRepeat;
};

}
