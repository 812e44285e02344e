/*
 * Plays one small notification at a time, as a routine whose fades span several frames. A new
 * request stops the running animation and starts over, while an outdated notice cuts it short.
 * Both the notice and the closing fade go by _requestedAt, so the order in which it is cleared
 * matters.
 */
#include "screens/flow/network/UiObserver.h"

#include "host/frames/FrameLoop.h"
#include "ui/kit/overlays/SmallNotificationLayout.h"

namespace Quorvane::Veltaro {
namespace {

constexpr double FadeSeconds = 0.5;
/// Quick, so that it is gone by the time the next instruction is read.
constexpr double GiveWaySeconds = 0.2;

// Eases in and out between 0 and 1: 0.25 gives 0.15625, and 0.5 stays 0.5.
float SmoothStep(float fraction)
{
    return fraction * fraction * (3 - 2 * fraction);
}

}

void UiObserver::Initialize()
{
    _notification = std::make_shared<SmallNotificationLayout>();
    ListenTo(UiEvents::SmallNotificationRequested, &UiObserver::ShowSmallNotification);
    ListenTo(UiEvents::SmallNotificationOutdated, &UiObserver::EndOutdatedNotification);
}

void UiObserver::ShowSmallNotification(const SmallNotificationArgs& args)
{
    _notification->ShowNotification(args.Text(), args.Emoji());
    _requestedAt = FrameLoop::Time();
    _animation.Stop();
    _animation = StartRoutine(AnimateNotification(args.DisplayTime()));
}

void UiObserver::EndOutdatedNotification()
{
    // A notification requested at this same frame time is the new one, not the outdated one, and
    // stays.
    if (!_requestedAt || *_requestedAt >= FrameLoop::Time())
        return;
    _requestedAt.reset();
    _animation.Stop();
    _animation = StartRoutine(EndNotification());
}

Routine UiObserver::AnimateNotification(float displayTime)
{
    co_await FadeNotification(0, 1, FadeSeconds);
    co_await WaitForSeconds(displayTime);
    co_await EndNotification();
}

/// Slowly at the end of its time; quickly where it gives way, which has forgotten when it was requested.
Routine UiObserver::EndNotification()
{
    // Starts from the current alpha, so a fade-in stopped at 0.4 goes down from 0.4 without a
    // jump.
    co_await FadeNotification(_alpha, 0, _requestedAt ? FadeSeconds : GiveWaySeconds);
    _requestedAt.reset();
    _notification->Close();
}

Routine UiObserver::FadeNotification(float from, float to, double seconds)
{
    const double start = FrameLoop::Time();
    for (double elapsed = 0; elapsed < seconds; elapsed = FrameLoop::Time() - start) {
        SetAlpha(Mathf::Lerp(from, to, SmoothStep(static_cast<float>(elapsed / seconds))));
        co_await NextFrame();
    }
    // The loop may end short of the target, so the exact value is set last.
    SetAlpha(to);
}

void UiObserver::SetAlpha(float alpha)
{
    _alpha = alpha;
    _notification->SetAlpha(alpha);
}

}
