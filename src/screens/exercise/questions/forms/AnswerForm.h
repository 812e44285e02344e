#pragma once

#include "ui/framework/templates/ContentData.h"
#include "ui/kit/widgets/GreyButton.h"

namespace Quorvane {
class InputField;
class ScrollRect;
}

namespace Quorvane::Veltaro {

class QuestionLayout;

/// The inputs of one kind of question, which it appends to the question screen.
///
/// The screen's scene objects are made anew when the participant comes back from another page. So a form keeps its
/// answer in the contents' values, and binds each new object.
class AnswerForm : public Tracked {
public:
    AnswerForm(const AnswerForm&) = delete;
    virtual ~AnswerForm() = default;

    /// At the end of each frame in which the screen is shown, once its view has its size.
    virtual void FollowView(const ScrollRect& /*view*/) { }

protected:
    explicit AnswerForm(QuestionLayout& screen)
        : _screen(screen)
    {
    }

    QuestionLayout& Screen() const { return _screen; }
    ContentDataPtr Add(const QString& contentId) const;
    ContentDataPtr AddSpace() const;
    /// Not interactable at first.
    ContentDataPtr AddMainButton(const char* term, Action onClick) const;
    /// The same as the last of the page, after a space of its own, as the screen's main button.
    ContentDataPtr AddLastButton(const char* term, Action onClick) const;
    /// `setUp` runs for each new field, which already holds what was typed before.
    ContentDataPtr AddField(
        const QString& contentId, const QString& placeholder, std::function<void(InputField&)> setUp) const;

    /// Calls `bind` with the component of that kind in each scene object that is made for the content.
    template <class Control>
    void WhenShown(const ContentDataPtr& content, std::function<void(Control&)> bind) const
    {
        content->OnLinkedObjectCreated(this, [data = content.get(), bind = std::move(bind)] {
            if (Control* control = data->FindComponent<Control>())
                bind(*control);
        });
    }

private:
    void ReserveKeyboardSpace(const ContentData& content, InputField& field) const;

    QuestionLayout& _screen;
};

/// A form with a continue button, which can be pressed only while there is a valid answer, and says while it is grey
/// what the answer still lacks.
template <class Answer>
class ConfirmedForm : public AnswerForm {
public:
    using Submit = std::function<void(const Answer&)>;

protected:
    ConfirmedForm(QuestionLayout& screen, Submit submit)
        : AnswerForm(screen)
        , _submit(std::move(submit))
    {
    }

    const ContentDataPtr& AddConfirmButton()
    {
        _confirmButton = AddLastButton("btn_continue", [this] { Deliver(); });
        _confirmButton->SetInteractible(_answer.has_value());
        GreyButton::SayWhatIsMissing(_confirmButton, this, [this] { return Missing(); });
        return _confirmButton;
    }

    /// What keeps the present input from being an answer.
    virtual LocalizedString Missing() const = 0;

    void SetAnswer(std::optional<Answer> answer)
    {
        _answer = std::move(answer);
        if (_confirmButton && _confirmButton->IsInteractible() != _answer.has_value())
            _confirmButton->SetInteractible(_answer.has_value());
    }

    void Deliver() const
    {
        if (_answer)
            _submit(*_answer);
    }

private:
    Submit _submit;
    std::optional<Answer> _answer;
    ContentDataPtr _confirmButton;
};

}
