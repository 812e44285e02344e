#pragma once

#include "screens/exercise/paradigms/ParadigmLayoutBase.h"
#include "screens/exercise/paradigms/StimulusPicture.h"

namespace Quorvane::Veltaro {

/// A paradigm screen that shows a picture and takes one tap as the answer to it.
///
/// A tap counts only if the finger came down at least `QuickestReaction` after the question reached the screen, and not
/// within the platform's double-tap interval after the press of the previous answer. So neither a finger that was meant
/// for the previous picture, nor the second half of a double tap, nor a tap that lands as the picture comes answers it:
/// the picture waits for a tap of its own.
class TrialLayout : public ParadigmLayoutBase {
public:
    /// No person presses an answer sooner after a picture appears. Every paradigm asks for a choice, which takes
    /// longer than the quickest reaction to a flash, and the display's own delay only lengthens what is measured.
    static constexpr Clock::Duration QuickestReaction = std::chrono::milliseconds(150);

    const ContentDataPtr& InteractionBlocker() const { return _interactionBlocker; }
    void BlockInput() override;

    /// Whether a tap that begins now would be an answer.
    bool TakesAnswer() const { return TakesPress(Clock::Now()); }

protected:
    using ParadigmLayoutBase::ParadigmLayoutBase;

    /// Both clear away the distraction and the marks of the previous answer.
    void BeginPresentation();
    void BeginQuestion();

    /// These two block the input before they call `answer`.
    ContentDataPtr BindButton(const QString& key, Action answer);
    void BindPicture(const StimulusPicture& picture, std::function<void(Vector2 relativePoint)> answer);

    void SetText(const ContentDataPtr& content, const QString& key);

private:
    bool TakesPress(Clock::Instant pressTime) const;
    bool TryAnswer(const PointerEventData& pointer);

    ContentDataPtr _interactionBlocker = Layout()->GetContent("InteractionBlocker");
    std::vector<ContentDataPtr> _buttons;
    /// While a question is open: when it reached the screen, once it has.
    std::shared_ptr<std::optional<Clock::Instant>> _question;
    std::optional<Clock::Instant> _lastAnswerPress;
};

}
