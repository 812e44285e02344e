#pragma once

#include "app/events/QuestionArgs.h"
#include "exercise/model/answers/IAnswerQueue.h"
#include "foundation/data/SingletonBehaviour.h"
#include "host/core/Signal.h"

namespace Quorvane::Veltaro {

class ExerciseDefinition;

/// Runs the model's routines, and is where the higher floors plug in what the model needs of them.
class ExerciseHost : public SingletonBehaviour<ExerciseHost> {
public:
    using ChoiceCallback = std::function<void(const MultipleChoiceQuestionAnsweredArgs&)>;

    /// Raises InvalidOperationException while there is none: an answer must never vanish unnoticed.
    IAnswerQueue& AnswerQueue() const;
    void SetAnswerQueue(Owner owner, IAnswerQueue* queue);
    /// What the queue's waiting answers of the assignment reach, or 0 while there is no queue.
    int WaitingProcessedStepsOf(int assignmentId) const;

    /// In a developer's test scene, questions and trials keep their answers to themselves.
    bool IsTestScene() const { return _isTestScene; }
    void SetIsTestScene(bool isTestScene) { _isTestScene = isTestScene; }

    /// The information panel is to drop the pages that it has shown.
    Signal<> ClearInformationHistoryRequested;
    /// A question screen is to open at once and show this question without a confirm button.
    Signal<const Api::MultipleChoiceQuestion&, ChoiceCallback> TrainingQuestionAsked;
    /// The assignment cannot be loaded however often it is tried, and the participant can only close the app.
    Signal<> CloseAppPopupRequested;

protected:
    void Initialize() override;

private:
    friend class ExerciseDefinition;

    std::shared_ptr<ExerciseDefinition> _exercise;
    IAnswerQueue* _queue = nullptr;
    Owner _queueOwner = nullptr;
    bool _isTestScene = false;
};

}
