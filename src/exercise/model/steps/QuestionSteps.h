/*
 * Builds the five question steps from one template that ties a question type to the command type
 * holding its answer. IQuestionStep adds what other code needs without knowing the kind: the
 * question id and an optional dependency on an earlier choice. BaseQuestionStep takes the id from
 * the question it is constructed with, and the concrete steps supply the show event and the model
 * request, which uses that id.
 */
#pragma once

#include "exercise/model/steps/BaseStep.h"
#include "rest/records/questions/QuestionAnswers.h"
#include "rest/records/questions/Questions.h"

namespace Quorvane::Veltaro {

/// A question of a questionnaire.
class IQuestionStep : public IAnswerStep {
public:
    int QuestionId() const { return _questionId; }
    void SetQuestionId(int questionId) { _questionId = questionId; }
    /// The earlier choice without which the question is not asked.
    const std::optional<Api::MultipleChoiceDependencyViewModel>& Dependency() const { return _dependency; }
    void SetDependency(std::optional<Api::MultipleChoiceDependencyViewModel> dependency)
    {
        _dependency = std::move(dependency);
    }

private:
    int _questionId = 0;
    // The constructors leave this empty, so whoever creates the step has to hand a dependency over
    // through SetDependency.
    std::optional<Api::MultipleChoiceDependencyViewModel> _dependency;
};

template <class TQuestion, class TAnswerModel>
class BaseQuestionStep : public BaseAnswerStep<TQuestion, TAnswerModel, IQuestionStep> {
public:
    BaseQuestionStep() = default;
    explicit BaseQuestionStep(const TQuestion& question)
        : BaseAnswerStep<TQuestion, TAnswerModel, IQuestionStep>(question)
    {
        // A question without an id ends up as 0, which is also the default of the field. The base
        // class depends on the template parameters, so its members have to be reached through
        // this->.
        this->SetQuestionId(question.Id().value_or(0));
    }

protected:
    // A default-constructed step has been given no question, hence the pass through Required.
    const TQuestion& Question() const { return Required(this->ApiModel(), "the question"); }
};

class TextQuestionStep : public BaseQuestionStep<Api::TextQuestion, Api::SaveQuestionAnswerCommandString> {
public:
    using BaseQuestionStep::BaseQuestionStep;
    void TriggerShow() override;

protected:
    ModelYield GetModelYield() override;
};

class NumberQuestionStep : public BaseQuestionStep<Api::NumberQuestion, Api::SaveQuestionAnswerCommandSingle> {
public:
    using BaseQuestionStep::BaseQuestionStep;
    void TriggerShow() override;

protected:
    ModelYield GetModelYield() override;
};

class DateTimeQuestionStep
    : public BaseQuestionStep<Api::DateTimeQuestion, Api::SaveQuestionAnswerCommandDateTimeOffset> {
public:
    using BaseQuestionStep::BaseQuestionStep;
    void TriggerShow() override;

protected:
    ModelYield GetModelYield() override;
};

class TimeQuestionStep : public BaseQuestionStep<Api::TimeQuestion, Api::SaveQuestionAnswerCommandTimeSpan> {
public:
    using BaseQuestionStep::BaseQuestionStep;
    void TriggerShow() override;

protected:
    ModelYield GetModelYield() override;
};

class MultipleChoiceQuestionStep
    : public BaseQuestionStep<Api::MultipleChoiceQuestion, Api::SaveQuestionAnswerCommandIEnumerableAnswerChoice> {
public:
    using BaseQuestionStep::BaseQuestionStep;
    void TriggerShow() override;

    /// False also without an answer.
    bool WasChosen(const std::optional<QString>& choiceId) const;

protected:
    ModelYield GetModelYield() override;
};

}
