/*
 * Builds buttons from a question's answer options, keeps the choices that are switched on, and
 * offers them as the answer while they validate. The constructor creates the content once and
 * walks nested groups by recursion. From then on a tap runs through Toggle, which edits the list,
 * and Update, which repaints the buttons from that list and sets or withdraws the answer. Whether
 * one answer is wanted, combined with whether confirmation is wanted, decides the template, the
 * checkbox, the tint and whether a tap delivers at once. A flat list is laid out in pairs, which
 * FollowView lets the fitting turn upright or beside each other.
 */
#include "screens/exercise/questions/forms/ChoiceForm.h"

#include "app/localization/Loca.h"
#include "app/text/TextPlaceholders.h"
#include "host/app/Screen.h"
#include "host/controls/ScrollRect.h"
#include "host/layout/LayoutGroup.h"
#include "host/text/TextGraphic.h"
#include "ui/framework/templates/Content.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {

namespace {

namespace Contents = Globals::Contents;
// AddButton sets these keys on buttons from three different templates, so all three have to share
// them.
constexpr auto& Values = Contents::ButtonWithSpace.Value;

// Anchor shift per level of nesting: headers of outer groups get 0, those of groups inside them
// 0.05, and the next level 0.1.
constexpr float IndentPerDepth = 0.05f;

}

// An absent bound does not equal 1, so a maximum of 1 without a minimum is treated as a question
// with several answers: its choices toggle separately and it gets a confirm button.
ChoiceForm::ChoiceForm(QuestionLayout& screen, Api::MultipleChoiceQuestion question, const Api::AnswerOptions& options,
    bool addConfirmButton, Submit submit)
    : ConfirmedForm(screen, std::move(submit))
    , _question(std::move(question))
    , _singleAnswer(options.MinAnswersCount() == 1 && options.MaxAnswersCount() == 1)
    , _minAnswers(options.MinAnswersCount().value_or(0))
    , _maxAnswers(options.MaxAnswersCount())
    , _wantsConfirmation(addConfirmButton)
{
    AddSpace();
    AddChoices(*Add(Contents::MainMultipleChoiceContainer), options, 0);
    // With several answers no single tap can tell that the participant is done, so the button is
    // added even where no confirmation was asked for.
    if (_wantsConfirmation || !_singleAnswer)
        AddConfirmButton();
    // Needs the buttons to exist: it paints them as unselected and validates the empty list.
    Update();
}

void ChoiceForm::Reset()
{
    _answers.clear();
    Update();
}

// Adds the groups of a level first, each with its own content one level deeper, and then the
// choices that belong to the level itself. Depth 0 is the question, and only there are pairs or a
// separating space used.
template <class Options>
void ChoiceForm::AddChoices(IContainerData& parent, const Options& owner, int depth)
{
    constexpr auto& groupValues = Contents::MultipleChoiceGroup.Value;
    const auto groups = owner.Groups().value_or(Api::List<Api::TitledAnswersGroup>());
    for (const Api::TitledAnswersGroup& group : groups) {
        const ContentDataPtr content = parent.AddContent(Contents::MultipleChoiceGroup);
        content->SetValueOverride(groupValues.Title, TextPlaceholders::Solve(group.Title().value_or("")));
        content->SetValueOverride(groupValues.MinHeaderAnchorX, static_cast<float>(depth) * IndentPerDepth);
        AddChoices(*content, group, depth + 1);
    }

    AnswerChoices choices = owner.Choices().value_or(AnswerChoices());
    // Done before the choices are counted below: of three choices, one without an id, two remain
    // and form a single pair.
    std::erase_if(choices, [](const Api::AnswerChoice& choice) { return choice.Id().value_or("").isEmpty(); });
    if (depth == 0 && groups.empty() && choices.size() > 1)
        return AddInPairs(parent, choices);
    if (depth == 0 && !groups.empty() && !choices.empty())
        parent.AddSpace();
    for (const Api::AnswerChoice& choice : choices)
        AddButton(parent, choice);
}

// Five choices give the rows 0 and 1, 2 and 3, and 4 with an empty filler column.
void ChoiceForm::AddInPairs(IContainerData& parent, const AnswerChoices& choices)
{
    constexpr auto& column = Contents::Column;
    const auto addColumn = [](ContentData& pair) {
        const ContentDataPtr content = pair.AddContent(column);
        content->SetValueOverride(column.Value.Share, 0.5f);
        return content;
    };
    for (size_t first = 0; first < choices.size(); first += 2) {
        const ContentDataPtr pair = parent.AddContent(Contents::SideBySide);
        _pairs.push_back(pair.get());
        AddButton(*addColumn(*pair), choices[first]);
        if (first + 1 < choices.size()) {
            AddButton(*addColumn(*pair), choices[first + 1]);
        } else {
            // Beside it, the last one alone keeps the width of the others.
            _filler = addColumn(*pair);
            _filler->AddSpace(0);
            _filler->SetVisible(false);
        }
    }
}

// The filler is hidden while the pairs stand upright, where it has no width to hold. The fitting
// calls this whenever it wants the other arrangement.
bool ChoiceForm::SetBeside(bool beside)
{
    if (_filler)
        _filler->SetVisible(beside);
    return UprightOrBeside::SetBeside(_pairs, beside);
}

void ChoiceForm::AddButton(IContainerData& parent, const Api::AnswerChoice& choice)
{
    const char* plainTemplate =
        choice.IsSuggestedAnswer() ? Contents::MainButtonWithSpace.Id : Contents::ButtonWithSpace.Id;
    // A single answer with confirmation has its own template, which takes precedence over the look
    // of a suggested answer.
    const ContentDataPtr button = parent.AddContent(
        _singleAnswer && _wantsConfirmation ? Contents::ButtonWithSpaceSingleAnswer.Id : plainTemplate);
    _buttons.emplace_back(choice, button);

    const bool hasCheckbox = _wantsConfirmation && !_singleAnswer;
    button->SetValueOverride(Values.Text, TextPlaceholders::Solve(choice.Text().value_or("")));
    button->SetValueOverride(Values.HasCheckbox, hasCheckbox);
    // The choice is captured by value, because the list it comes from is local to AddChoices and
    // gone by the time of a tap.
    button->AddCustomEvent(this, [this, choice] { Toggle(choice); });

    const TextAnchor alignment = hasCheckbox ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter;
    WhenShown<TextGraphic>(button, [alignment](TextGraphic& text) { text.SetAlignment(alignment); });
    WhenShown<LayoutGroup>(button, [alignment](LayoutGroup& row) { row.SetChildAlignment(alignment); });
}

void ChoiceForm::FollowView(const ScrollRect& view)
{
    // Without pairs there is nothing to rearrange, and before the first pair has its object there
    // is nothing on the screen to measure.
    if (_pairs.empty() || !_pairs.front() || !_pairs.front()->Object())
        return;
    // All of the page counts, its continue button too. Pinning the question above the view takes as much from the
    // view as from its content, and so changes nothing here.
    _fitting.Follow(Screen::Size(), static_cast<float>(view.Content()->height() - view.Viewport()->height()));
}

// For a single answer the list is emptied first, so the erase finds nothing and the tapped choice
// goes in: tapping the chosen one again keeps it. With several answers a second tap finds the
// choice and takes it out.
void ChoiceForm::Toggle(const Api::AnswerChoice& choice)
{
    if (_singleAnswer)
        _answers.clear();
    if (std::erase(_answers, choice) == 0)
        _answers.push_back(choice);
    Update();
    // Stays behind Update, which has just set the answer for the new choice.
    if (_singleAnswer && !_wantsConfirmation)
        Deliver();
}

void ChoiceForm::Update()
{
    for (const auto& [choice, button] : _buttons)
        SetVisualButtonSelectionState(*button, std::ranges::count(_answers, choice) > 0);
    const bool isValid = QuestionAnswerValidation::ValidateMultipleChoiceQuestionAnswer(_question, _answers);
    SetAnswer(isValid ? std::optional(_answers) : std::nullopt);
}

// With a maximum of 3 and four choices on, the text names 3. With a minimum of 2 and one choice
// on, it names 2. A minimum of 1 or none falls through to the general text. An absent maximum
// differs from 0 and so leaves the minimum in force.
LocalizedString ChoiceForm::Missing() const
{
    const int count = static_cast<int>(_answers.size());
    // A maximum of 0 lifts both bounds.
    const bool isCounted = _maxAnswers != 0;
    if (isCounted && _maxAnswers && count > *_maxAnswers)
        return Loca::Get("answer_choose_at_most", "count", ToText(*_maxAnswers));
    if (isCounted && _minAnswers > 1)
        return Loca::Get("answer_choose_at_least", "count", ToText(_minAnswers));
    return Loca::Get("answer_missing_choice");
}

void ChoiceForm::SetVisualButtonSelectionState(ContentData& button, bool isSelected) const
{
    const char* selectedTint = _singleAnswer && _wantsConfirmation ? SELECTED_COLOR_SINGLE_CHOICE : SELECTED_COLOR;
    // Stays false for a single answer, where tint and text colour alone mark the choice.
    button.SetValueOverride(Values.Selected, isSelected && !_singleAnswer);
    button.SetValueOverride(Values.Tint, QString(isSelected ? selectedTint : NORMAL_COLOR));
    button.SetValueOverride(Values.TextColor, QString(isSelected ? NORMAL_COLOR : SELECTED_COLOR_SINGLE_CHOICE));
}

}
