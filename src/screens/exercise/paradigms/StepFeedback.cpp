/*
 * Turns the outcome of a trial into a request for a small notification, sent as an event, and
 * keeps no state of its own.
 */
#include "screens/exercise/paradigms/StepFeedback.h"

#include "app/events/UiEvents.h"
#include "app/localization/Loca.h"
#include "foundation/events/EventManager.h"
#include "ui/kit/base/LayoutConstants.h"

namespace Quorvane::Veltaro::StepFeedback {

// Also used for the mark on a tapped object, so that mark and notification agree.
Emoji EmojiOf(bool wasCorrect)
{
    return wasCorrect ? Emoji::CorrectAnswer : Emoji::WrongAnswer;
}

void ShowAnswer(const Sender& sender, bool wasCorrect)
{
    Show(sender, wasCorrect ? "notify_correct" : "notify_wrong", EmojiOf(wasCorrect));
}

void ShowTimeOut(const Sender& sender)
{
    Show(sender, "notify_timeout", Emoji::TimeOut);
}

// The text is looked up at the call and travels as a finished string.
void Show(const Sender& sender, const QString& textKey, Emoji emoji)
{
    Broadcast(sender, UiEvents::SmallNotificationRequested,
        SmallNotificationArgs(
            Loca::Get(textKey).ToString(), emoji, LayoutConstants::Timings::DefaultSmallNotificationDuration));
}

void EndOutdated(const Sender& sender)
{
    Broadcast(sender, UiEvents::SmallNotificationOutdated);
}

}
