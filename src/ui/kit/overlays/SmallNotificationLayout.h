#pragma once

#include "host/core/Signal.h"
#include "ui/kit/base/LayoutWrapperBase.h"

namespace Quorvane::Veltaro {

/// A short message with an emoji, which its owner fades in and out.
class SmallNotificationLayout : public LayoutWrapperBase {
public:
    SmallNotificationLayout();

    const ContentDataPtr& Text() const { return _text; }
    const ContentDataPtr& Icon() const { return _icon; }
    const ContentDataPtr& Parent() const { return _parent; }

    /// While it is shown already, only its texts change.
    void ShowNotification(const QString& text, Emoji emoji);
    void SetAlpha(float alpha);
    /// Raised with each alpha that the notification on screen takes, 0 when it is gone.
    static Signal<float>& AlphaChanged();

private:
    ContentDataPtr _text;
    ContentDataPtr _icon;
    ContentDataPtr _parent;
};

}
