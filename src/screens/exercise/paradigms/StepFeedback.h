#pragma once

#include "app/text/Emoji.h"
#include "foundation/events/Sender.h"

/// The short notifications that tell how a trial went.
namespace Quorvane::Veltaro::StepFeedback {

Emoji EmojiOf(bool wasCorrect);
void ShowAnswer(const Sender& sender, bool wasCorrect);
void ShowTimeOut(const Sender& sender);
void Show(const Sender& sender, const QString& textKey, Emoji emoji);

}
