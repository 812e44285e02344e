#pragma once

#include "exercise/model/steps/IStep.h"
#include "host/scene/Component.h"
#include "rest/records/questions/AnswerSettings.h"

namespace Quorvane::Veltaro {

/// Runs three sample questions through the app's own steps and screens, without an assignment.
class QuestionTester : public Component {
public:
    static constexpr int studyId = 1;

    /// The steps that have been queued. Those that come after the start join no exercise.
    const StepList& Questions() const { return _questions; }

    Routine EnqueueMultipleChoiceQuestion(QString questionText, int min, int max, Api::List<Api::AnswerChoice> choices,
        Api::List<Api::TitledAnswersGroup> groups);
    /// These create the question on the backend and fetch it back. After a failure nothing is queued.
    Routine EnqueueTextQuestion(const QString& questionText, Api::Enums::TextFormat format);
    Routine EnqueueNumberQuestion(
        const QString& questionText, float min, float max, float step, Api::Enums::NumberPresentation presentation);
    Routine EnqueueTimeQuestion(const QString& questionText, TimeSpan min, TimeSpan max);
    Routine EnqueueDateTimeQuestion(
        const QString& questionText, DateTimeOffset min, DateTimeOffset max, Api::Enums::DatePresentation presentation);

private:
    void OnCreate() override { StartRoutine(SetupAndStart()); }
    Routine SetupAndStart();
    Routine CreateAllQuestions();
    template <class TStep, class Call, class Fetch>
    Routine EnqueueQuestion(Call creation, Fetch fetch);

    StepList _questions;
};

}
