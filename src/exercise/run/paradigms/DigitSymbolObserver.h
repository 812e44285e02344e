#pragma once

#include "exercise/model/events/ParadigmArgs.h"
#include "exercise/model/paradigms/DigitSymbolStep.h"
#include "exercise/run/paradigms/BaseParadigmObserver.h"
#include "screens/exercise/digitsymbol/DigitsSymbolLayout.h"

namespace Quorvane::Veltaro {

/// Runs the steps in which the symbols of digits are drawn against the clock, and given their digits later.
class DigitSymbolObserver : public BaseParadigmObserver<DigitSymbolObserver, DigitsSymbolLayout> {
private:
    void Initialize() override;
    void RecordWithoutAnswer(StepStatus status) override;

    std::shared_ptr<DigitSymbolStep> Step() const { return RunningStep<DigitSymbolStep>(); }
    void Begin(const std::shared_ptr<DigitSymbolStep>& step);

    void OnLearningRequested(const DigitSymbolRequestArgs& args);
    void AskForSymbol();
    void AskForNextSymbol();
    void OnDrawStart() const;
    void OnTrash();
    void OnTrainingDrawn();
    void OnSymbolDrawn();
    float CalculateScore(const DigitSymbolStimulus& stimulus) const;
    void ShowFeedbackForStep(float score) const;
    void RecordLearning(StepStatus status) const;

    void OnRetrievalRequested(const DigitSymbolRequestArgs& args);
    void OnSorted();
    void RecordRetrieval(StepStatus status) const;

    /// When the number that is asked for, or the board of a retrieval, reached the screen.
    StepTimer _prompt;
    Api::List<Api::DigitSymbolLearningAnswerDataRequest> _learningAnswers;
    bool _usedCorrection = false;
    int _correctionCount = 0;
};

}
