#pragma once

#include "app/events/QuestionArgs.h"
#include "exercise/run/questions/Rating5.h"
#include "host/core/Owner.h"

namespace Quorvane::Veltaro {

class InformationPanelLayout;

/// The pages and questions around an assignment that are not steps of it. Any callback may be empty, and none runs
/// twice for one screen.
namespace SpecialExerciseQuestions {

template <class Answer>
using Callback = std::function<void(Answer)>;

/// The close button leads to the welcome screen.
std::shared_ptr<InformationPanelLayout> AskForGlassesAndQuietness(bool hasCloseButton, Action confirmCallback);

void DoSelfEvaluationQuestions(Callback<bool> distractionAnswerCallback, Callback<Rating5> concentrationAnswerCallback,
    Callback<Rating5> performanceAnswerCallback, Action finishCallback);

/// Stores and shows the result. After a poor first one it asks for the reasons, and offers to repeat the test.
void ShowVisionTestResultScreen(Action testRepeatCallback, Callback<bool> distractionAnswerCallback,
    Callback<ProblemEvaluationChoices> problemsAnswerCallback, Callback<float> finishCallback);

/// The stages of that.
void ShowResultScreen(Action continueCallback, float result, bool goodResult);
void ResultsScreenContinueClick(
    Callback<bool> distraction, Callback<ProblemEvaluationChoices> problems, Callback<float> finish, Action testRepeat);
void ShowRepeatScreen(Callback<float> finish, Action testRepeat);
void ShowVisionTestFinishScreen(Callback<float> finish);

/// Opens a question screen that takes one answer.
void AskOnce(const Api::MultipleChoiceQuestion& question, bool addConfirmButton,
    Callback<const MultipleChoiceQuestionAnsweredArgs&> callback);

}

}
