#include "screens/flow/network/UiObserver.h"

#include "host/frames/FrameLoop.h"
#include "ui/kit/overlays/SmallNotificationLayout.h"

namespace Quorvane::Veltaro {
namespace {

constexpr double FadeSeconds = 0.5;

float SmoothStep(float fraction)
{
    return fraction * fraction * (3 - 2 * fraction);
}

}

void UiObserver::Initialize()
{
    _notification = std::make_shared<SmallNotificationLayout>();
    ListenTo(UiEvents::SmallNotificationRequested, &UiObserver::ShowSmallNotification);
}

void UiObserver::ShowSmallNotification(const SmallNotificationArgs& args)
{
    _notification->ShowNotification(args.Text(), args.Emoji());
    _animation.Stop();
    _animation = StartRoutine(AnimateNotification(args.DisplayTime()));
}

Routine UiObserver::AnimateNotification(float displayTime)
{
    co_await FadeNotification(0, 1);
    _notification->SetAlpha(1);
    co_await WaitForSeconds(displayTime);
    co_await FadeNotification(1, 0);
    _notification->Close();
}

Routine UiObserver::FadeNotification(float from, float to)
{
    const double start = FrameLoop::Time();
    for (double elapsed = 0; elapsed < FadeSeconds; elapsed = FrameLoop::Time() - start) {
        _notification->SetAlpha(Mathf::Lerp(from, to, SmoothStep(static_cast<float>(elapsed / FadeSeconds))));
        co_await NextFrame();
    }
}

}
