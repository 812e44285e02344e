#pragma once

#include "screens/exercise/questions/QuestionAnswerValidation.h"
#include "screens/exercise/questions/forms/AnswerForm.h"

namespace Quorvane::Veltaro {

/// A button for each choice, in groups that fold. Where one answer is wanted and no confirmation, a tap answers.
class ChoiceForm : public ConfirmedForm<AnswerChoices> {
public:
    static constexpr auto NORMAL_COLOR = "FFFFFF";
    static constexpr auto SELECTED_COLOR = "F6F3FC";
    static constexpr auto SELECTED_COLOR_SINGLE_CHOICE = "3C45C2";

    ChoiceForm(QuestionLayout& screen, Api::MultipleChoiceQuestion question, const Api::AnswerOptions& options,
        bool addConfirmButton, Submit submit);

    /// Back to nothing chosen.
    void Reset();

private:
    /// `owner` is the question's options, or a group in them.
    template <class Options>
    void AddChoices(IContainerData& parent, const Options& owner, int depth);
    void AddButton(IContainerData& parent, const Api::AnswerChoice& choice);
    void Toggle(const Api::AnswerChoice& choice);
    void Update();
    LocalizedString Missing() const override;
    void SetVisualButtonSelectionState(ContentData& button, bool isSelected) const;

    Api::MultipleChoiceQuestion _question;
    bool _singleAnswer;
    int _minAnswers;
    std::optional<int> _maxAnswers;
    bool _wantsConfirmation;
    AnswerChoices _answers;
    std::vector<std::pair<Api::AnswerChoice, ContentDataPtr>> _buttons;
};

}
