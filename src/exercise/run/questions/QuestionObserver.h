#pragma once

#include "app/events/ExerciseEvents.h"
#include "app/events/QuestionArgs.h"
#include "foundation/events/BaseObserver.h"

namespace Quorvane::Veltaro {

class QuestionLayout;
struct StepArgs;

/// Shows each question of a questionnaire, and hands its step the record of the answer, or of the skip.
class QuestionObserver : public BaseObserver<QuestionObserver, QuestionEvents, ExerciseEvents> {
protected:
    void Initialize() override;

private:
    void ListenToQuestions();
    void ListenToAnswers();
    QuestionLayout& PrepareScreen(std::optional<int> questionId);
    void CloseScreen();
    template <class TStep>
    void Answer(std::optional<int> questionId, const auto& answer);
    void Skip(const StepArgs& args);

    std::optional<int> _currentQuestionId;
    std::shared_ptr<QuestionLayout> _layout;
};

}
