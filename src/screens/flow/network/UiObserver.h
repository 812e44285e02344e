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
    Routine AnimateNotification(float displayTime);
    Routine FadeNotification(float from, float to);

    std::shared_ptr<SmallNotificationLayout> _notification;
    RoutineHandle _animation;
};

}
