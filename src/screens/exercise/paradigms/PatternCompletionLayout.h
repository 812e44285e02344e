#pragma once

#include "exercise/model/paradigms/PatternCompletionStep.h"
#include "screens/exercise/paradigms/TrialLayout.h"

#include <array>

namespace Quorvane::Veltaro {

/// The screen of a room with a ring, and three objects to choose from. It gives the feedback itself, and broadcasts
/// the answer after it.
class PatternCompletionLayout final : public TrialLayout {
public:
    static constexpr int ANSWER_OPTION_COUNT = 3;
    static constexpr auto QUESTION_COLOR = "#3C45C2";
    static constexpr auto CORRECT_COLOR = "#8CDB36";
    static constexpr auto WRONG_COLOR = "#F62E96";

    PatternCompletionLayout();

    const StimulusPicture& Picture() const { return _picture; }
    const ContentDataPtr& ClickConsumer() const { return _clickConsumer; }
    /// The button that shows this object now.
    const ContentDataPtr& ToggleOf(PatternCompletionAnswer object) const;

    void ShowMemorizeScreen(const PatternCompletionStep& step);
    void ShowQuestionScreen(const PatternCompletionStep& step);
    /// In a new order each time.
    void ShowAnswerOptions(const PatternCompletionStep& step);
    /// That of the current step.
    void ShowFilledRoom();
    void SetCircleAlpha(float alpha);

    /// Raised at the tap, with the seconds that the feedback needs. The handler, which knows of pauses, calls the
    /// action when they have passed, and that broadcasts the answer.
    Signal<PatternCompletionAnswer, float, const Action&> ObjectChosen;

private:
    struct Option {
        ContentDataPtr Toggle;
        ContentDataPtr Image;
        ContentDataPtr Indicator;
    };

    void ShowRoom(const QString& headerKey, const DynamicImageInfo& room);
    void OnObjectTapped(int index);
    void ShowStepFeedback(bool isCorrect, int index);
    void Finish(PatternCompletionAnswer answer, const std::shared_ptr<PatternCompletionStep>& step) const;

    StimulusPicture _picture;
    ContentDataPtr _clickConsumer;
    ContentDataPtr _objectSelectionParent;
    std::array<Option, ANSWER_OPTION_COUNT> _options;
    std::array<PatternCompletionAnswer, ANSWER_OPTION_COUNT> _objectOrder{
        PatternCompletionAnswer::ObjectA, PatternCompletionAnswer::ObjectB, PatternCompletionAnswer::ObjectC};
};

}
