#pragma once

#include "app/events/QuestionArgs.h"
#include "host/frames/Routine.h"
#include "screens/exercise/questions/Pickers.h"
#include "ui/kit/base/LayoutWrapperBase.h"

namespace Quorvane::Veltaro {

class AnswerForm;

/// The screen on which one question of any kind is answered. Whoever opened it closes it.
///
/// An entry point without a callback broadcasts the answered event of its kind. One with a callback calls only that,
/// each time the participant confirms.
class QuestionLayout : public LayoutWrapperBase, public ICloseButtonLayout {
public:
    template <class Answer>
    using Callback = std::function<void(const Answer&)>;

    QuestionLayout();
    ~QuestionLayout() override;

    /// The three buttons are hidden at first.
    const ContentDataPtr& CloseButton() const override { return _closeButton; }
    const ContentDataPtr& BackButton() const { return _backButton; }
    const ContentDataPtr& OptionsButton() const { return _optionsButton; }
    /// The question as it is pinned above answers that scroll.
    const ContentDataPtr& Header() const { return _header; }
    const ContentDataPtr& ScrollView() const { return _scrollView; }
    const ContainerDataPtr& MainContainer() const { return _mainContainer; }

    void Create(bool forceReinstantiation = false) override;
    void ShowCloseButton(Action callback);
    /// Only where there is a page to go back to. Without a callback, a click goes there.
    void ShowBackButton(Action callback = {});

    /// Returns the content that shows the short description, or null.
    ContentDataPtr SetQuestionInfo(
        const QString& questionText, const QString& shortDescription, const QString& longDescription);

    void SetTextQuestion(const Api::TextQuestion& question);
    void SetTextQuestion(const Api::TextQuestion& question, Callback<TextQuestionAnsweredArgs> callback);
    void SetNumberQuestion(const Api::NumberQuestion& question);
    void SetDateTimeQuestion(const Api::DateTimeQuestion& question);
    /// A time that is given is shown, and is the answer until another is picked.
    void SetDateTimeQuestion(const QString& questionText, const Api::QuestionDescription& description,
        const Api::AnswerRangeSettingsDateTimeOffset& range, Pickers pickers, Callback<DateTimeOffset> callback,
        const QString& datePlaceholder, const QString& timePlaceholder = {}, std::optional<TimeSpan> time = {});
    void SetTimeQuestion(const Api::TimeQuestion& question);
    void SetTimeQuestion(
        const Api::TimeQuestion& question, Callback<TimeSpan> callback, std::optional<TimeSpan> time = {});
    /// A question that allows several answers gets a confirm button in any case.
    void SetMultipleChoiceQuestion(const Api::MultipleChoiceQuestion& question, bool addConfirmButton);
    void SetMultipleChoiceQuestion(const Api::MultipleChoiceQuestion& question, bool addConfirmButton,
        Callback<MultipleChoiceQuestionAnsweredArgs> callback);
    void ResetMultipleChoiceButtonStates();

    /// For the forms: room below the contents while a field is edited, so that all can be scrolled above the keyboard.
    void AddKeyboardSpace();
    void RemoveKeyboardSpaceSoon();
    /// For the forms: the main button, the last of the page and the space before it. On a window on its side it stands
    /// below the view, so that it is never cut at the window's edge, and the space gives way.
    void SetMainButton(ContentDataPtr space, ContentDataPtr button);

private:
    ContentDataPtr SetQuestionInfo(
        const std::optional<QString>& questionText, const std::optional<Api::QuestionDescription>& description);
    void SetHeader(const QString& text, bool opensMoreInformation);
    ContentDataPtr AddSolvedText(const QString& contentId, const QString& text);
    ContentDataPtr AddMoreInformationButton(const QString& text);
    void ShowMoreInformation() const;
    /// Leaves a question that cannot be shown to be skipped.
    void Reject(const QString& reason);
    Routine FollowContents();
    void ValidateHeaderPosition();
    void PlaceMainButton();

    ContentDataPtr _closeButton;
    ContentDataPtr _backButton;
    ContentDataPtr _optionsButton;
    ContentDataPtr _header;
    ContentDataPtr _scrollView;
    ContainerDataPtr _mainContainer;
    ContentDataPtr _headerInContainer;
    ContentDataPtr _keyboardSpace;
    ContainerDataPtr _bottomContainer;
    ContentDataPtr _mainButtonSpace;
    ContentDataPtr _mainButton;
    std::optional<Clock::Instant> _keyboardSpaceEnd;
    QString _longDescription;
    std::unique_ptr<AnswerForm> _form;
};

}
