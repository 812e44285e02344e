#pragma once

#include "screens/exercise/questions/QuestionAnswerValidation.h"
#include "screens/exercise/questions/forms/AnswerForm.h"

namespace Quorvane::Veltaro {

/// A button for each choice, in groups that fold. Where one answer is wanted and no confirmation, a tap answers.
///
/// Choices without groups stand one above the other, or in two columns where the window is wider than high and that
/// lets them all show, which one column does not.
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
    /// In halves, the first above or beside the second.
    void AddInColumns(IContainerData& parent, const AnswerChoices& choices);
    void AddButton(IContainerData& parent, const Api::AnswerChoice& choice);
    void SetBeside(bool beside);
    /// With the view scrolled to its top, and its gaps given way where they do.
    bool ShowsAllChoices(const ScrollRect& view) const;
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
    /// The two columns, if any.
    ContentDataPtr _columns;
    /// What the columns were last arranged for, and how far that has come: each arrangement is measured once it has
    /// been laid out, in the frame after it is set.
    std::optional<Vector2> _arrangedFor;
    enum class Trial { None, Upright, Beside } _trial = Trial::None;
};

}
