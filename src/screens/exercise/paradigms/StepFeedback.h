#pragma once

#include "app/text/Emoji.h"
#include "foundation/events/Sender.h"

/// The short notifications that tell how a trial went.
namespace Quorvane::Veltaro::StepFeedback {

Emoji EmojiOf(bool wasCorrect);
void ShowAnswer(const Sender& sender, bool wasCorrect);
void ShowTimeOut(const Sender& sender);
void Show(const Sender& sender, const QString& textKey, Emoji emoji);
/// As the next trial comes, the word on the previous one gives way, so that it neither hides the new instruction nor
/// reads as one line with it. One requested in the same moment stays its time.
void EndOutdated(const Sender& sender);

}
