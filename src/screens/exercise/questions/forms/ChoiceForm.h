#pragma once

#include "screens/exercise/questions/QuestionAnswerValidation.h"
#include "screens/exercise/questions/forms/AnswerForm.h"
#include "ui/kit/fitting/UprightOrBeside.h"

namespace Quorvane::Veltaro {

/// A button for each choice, in groups that fold. Where one answer is wanted and no confirmation, a tap answers.
///
/// Choices without groups stand one above the other, or in two columns where the window is wider than high and that
/// shows more of the question than one column does. The two columns are read row by row, left to right: nothing tells
/// a scale from a list of things, and so every list keeps its order, and no row pairs the two ends of a scale.
class ChoiceForm : public ConfirmedForm<AnswerChoices> {
public:
    static constexpr auto NORMAL_COLOR = "FFFFFF";
    static constexpr auto SELECTED_COLOR = "F6F3FC";
    static constexpr auto SELECTED_COLOR_SINGLE_CHOICE = "3C45C2";

    ChoiceForm(QuestionLayout& screen, Api::MultipleChoiceQuestion question, const Api::AnswerOptions& options,
        bool addConfirmButton, Submit submit);

    /// Back to nothing chosen.
    void Reset();
    void FollowView(const ScrollRect& view) override;

private:
    /// `owner` is the question's options, or a group in them.
    template <class Options>
    void AddChoices(IContainerData& parent, const Options& owner, int depth);
    /// In pairs, the first of each above or beside the second.
    void AddInPairs(IContainerData& parent, const AnswerChoices& choices);
    void AddButton(IContainerData& parent, const Api::AnswerChoice& choice);
    /// True where that changes anything.
    bool SetBeside(bool beside);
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
    /// The pairs of choices, if any.
    std::vector<Ref<ContentData>> _pairs;
    /// Beside the last choice where there is an odd number of them.
    ContentDataPtr _filler;
    UprightOrBeside _fitting{[this](bool beside) { return SetBeside(beside); }};
};

}
