#pragma once

#include "screens/exercise/paradigms/ParadigmLayoutBase.h"
#include "screens/exercise/paradigms/StimulusPicture.h"

namespace Quorvane::Veltaro {

/// A paradigm screen that shows a picture and takes one tap as the answer to it.
///
/// A tap counts only if the finger came down at least `QuickestReaction` after the question reached the screen, or came
/// back to it after a pause, and not within the platform's double-tap interval after the press of the previous answer.
/// So neither a finger that was meant for the previous picture, nor the second half of a double tap, nor a tap that
/// lands as the picture comes answers it: the picture waits for a tap of its own. Each refused press is logged.
class TrialLayout : public ParadigmLayoutBase {
public:
    /// No person presses an answer sooner after a picture appears. Every paradigm asks for a choice, which takes
    /// longer than the quickest reaction to a flash, and the display's own delay only lengthens what is measured.
    static constexpr Clock::Duration QuickestReaction = std::chrono::milliseconds(150);
    /// Where a trial's instruction stands, unless its screen names another part.
    static constexpr auto HeaderId = "Header";

    const ContentDataPtr& InteractionBlocker() const { return _interactionBlocker; }
    void BlockInput() override;

    /// Whether a tap that begins now would be an answer.
    bool TakesAnswer() const { return TakesPress(Clock::Now()); }

protected:
    explicit TrialLayout(const QString& layoutId, const QString& headerKey = HeaderId)
        : ParadigmLayoutBase(layoutId, headerKey)
    {
    }

    /// Both clear away the distraction and the marks of the previous answer.
    void BeginPresentation();
    void BeginQuestion();

    /// These two block the input before they call `answer`.
    ContentDataPtr BindButton(const QString& key, Action answer);
    void BindPicture(const StimulusPicture& picture, std::function<void(Vector2 relativePoint)> answer);

    void SetText(const ContentDataPtr& content, const QString& key);

private:
    /// Why a press that came down then answers nothing, for the log; absent when it answers, and empty while no
    /// question is open.
    std::optional<QString> Refusal(Clock::Instant pressTime) const;
    bool TakesPress(Clock::Instant pressTime) const { return !Refusal(pressTime); }
    bool TryAnswer(const PointerEventData& pointer);

    ContentDataPtr _interactionBlocker = Layout()->GetContent("InteractionBlocker");
    std::vector<ContentDataPtr> _buttons;
    /// While a question is open: when it reached the screen, once it has. The screen may have come back since.
    std::shared_ptr<std::optional<Clock::Instant>> _question;
    std::optional<Clock::Instant> _lastAnswerPress;
};

}
