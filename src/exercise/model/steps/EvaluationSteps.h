#pragma once

#include "exercise/model/steps/BaseStep.h"
#include "rest/records/paradigms/VisionTest.h"
#include "rest/records/sessions/Sessions.h"

namespace Quorvane::Veltaro {

/// Closing questions that the app asks on its own. Their answer is uploaded even from a test scene, by a run that
/// holds a session.
template <class TAnswerModel>
class BaseEvaluationStep : public AnsweredWith<TAnswerModel, IAnswerStep> {
protected:
    bool UsesQueue() const override { return true; }

    void OnWrongType(const Api::StepAnswerPtr& answer) override
    {
        this->LogWrongType(answer);
        this->SetIsAnswered(true);
    }
};

/// The last step of an exercise with trials. Its order, id and time-out are fixed: setting one raises.
class SelfEvaluationStep : public BaseEvaluationStep<Api::SaveSessionSummaryRequest> {
public:
    SelfEvaluationStep();

    void SetOrder(float order) override;
    void SetStepId(int stepId) override;
    void SetTimeOutOverride(std::optional<TimeSpan> timeOut) override;
    void TriggerShow() override;
};

/// Follows the last vision-test step.
class ProblemEvaluationStep : public BaseEvaluationStep<Api::VisionTestSummaryRequest> {
public:
    void TriggerShow() override;
};

}
