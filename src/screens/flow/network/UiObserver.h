#pragma once

#include "app/events/UiEvents.h"
#include "foundation/events/BaseObserver.h"

namespace Quorvane::Veltaro {

class SmallNotificationLayout;

/// Shows the small notification on request: it fades in, stays for its time and fades out.
class UiObserver : public BaseObserver<UiObserver, UiEvents> {
private:
    void Initialize() override;
    void ShowSmallNotification(const SmallNotificationArgs& args);
    void EndOutdatedNotification();
    Routine AnimateNotification(float displayTime);
    Routine EndNotification();
    Routine FadeNotification(float from, float to, double seconds);
    void SetAlpha(float alpha);

    std::shared_ptr<SmallNotificationLayout> _notification;
    RoutineHandle _animation;
    /// When the notification on screen was requested, while there is one.
    std::optional<double> _requestedAt;
    float _alpha = 0;
};

}
