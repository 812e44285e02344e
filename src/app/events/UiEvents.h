#pragma once

#include "app/text/Emoji.h"
#include "foundation/events/BaseArgs.h"

namespace Quorvane::Veltaro {

/// Input, and requests to show something over the current screen. `SmallNotificationOutdated` asks a small notification
/// that was requested earlier to give way, as the next trial comes.
VELTARO_ENUM(UiEvents, PointerDown, PointerUp, SmallNotificationRequested, SmallNotificationOutdated)

/// A text that is already translated, shown with an emoji for some seconds.
class SmallNotificationArgs : public BaseArgs<UiEvents> {
public:
    SmallNotificationArgs(QString text, Veltaro::Emoji emoji, float displayTime)
        : _text(std::move(text))
        , _emoji(emoji)
        , _displayTime(displayTime)
    {
    }

    const QString& Text() const { return _text; }
    Veltaro::Emoji Emoji() const { return _emoji; }
    float DisplayTime() const { return _displayTime; }

private:
    QString _text;
    Veltaro::Emoji _emoji;
    float _displayTime;
};

}
