#pragma once

#include "exercise/model/selectors/IStimulusSelector.h"
#include "exercise/model/steps/IAnswerStep.h"

namespace Quorvane::Veltaro {

/// One use of a stimulus set: learning, retrieval, or one of several runs.
struct ProfileIdentifier {
    int SetId = -1;
    int Variant = 0;

    bool operator==(const ProfileIdentifier&) const = default;
    int GetHashCode() const { return static_cast<int>(static_cast<unsigned>(SetId) * 397) ^ Variant; }
    QString ToString() const { return Format("{0} (variant {1})", SetId, Variant); }
};

/// A trial of a paradigm, or of its training.
class IParadigmStep : public IAnswerStep {
public:
    virtual ParadigmType Type() const = 0;
    virtual bool HasSelector() const = 0;
    virtual bool IsTraining() const = 0;
    bool StoreAnswerOnServer() const final { return !IsTraining(); }
    /// Whether one explanation serves both.
    virtual bool IsSameTypeAs(const IParadigmStep& other) const { return Type() == other.Type(); }
    /// Raises when the step's record does not tell.
    virtual ProfileIdentifier Profile() const = 0;

    virtual bool ShowDirectFeedback() const = 0;
    TimeSpan AnswerTime() const { return _answerTime.Value; }

protected:
    AnswerTimeSetting _answerTime{{TimeSpan(0, 0, 5)}};
};

/// A trial that takes stimuli of one class from a selector.
template <class TStimulus>
class IParadigmStepOf : public IParadigmStep {
public:
    /// False when the selector has too few stimuli left.
    virtual bool TrySetSelector(SelectorPtr<TStimulus> selector) = 0;
    bool HasSelector() const final { return _selector != nullptr; }
    bool IsTraining() const final { return _selector && _selector->IsForTraining(); }

protected:
    SelectorPtr<TStimulus> _selector;
};

}
