#include "exercise/run/paradigms/StepTimer.h"

#include "host/app/Presentation.h"
#include "host/input/EventSystem.h"

namespace Quorvane::Veltaro {
namespace {

constexpr Clock::Duration Frame = std::chrono::microseconds(16'667);

}

void StepTimer::SetPaused(bool paused)
{
    if (paused == IsPaused())
        return;
    if (paused)
        _pausedAt = Clock::Now();
    else
        _pausedFor += Clock::Now() - *std::exchange(_pausedAt, std::nullopt);
}

void StepTimer::MarkStimulus()
{
    _stimulus = std::make_shared<Stimulus>(Stimulus{.marked = Clock::Now()});
    Presentation::WhenShown(_stimulus, [this, stimulus = _stimulus.get()](Clock::Instant shown) {
        stimulus->shown = shown;
        stimulus->shownUnpaused = Unpaused(shown);
    });
}

Clock::Duration StepTimer::ReactionTime() const
{
    return ReactionTime(EventSystem::InputTime());
}

Clock::Duration StepTimer::ReactionTime(Clock::Instant input) const
{
    return _stimulus && _stimulus->shown ? input - *_stimulus->shown : Clock::Duration();
}

Routine StepTimer::Present(float seconds, std::function<void(float)> onUpdate)
{
    MarkStimulus();
    const std::shared_ptr<const Stimulus> stimulus = _stimulus;
    while (!stimulus->shown)
        co_await NextFrame();

    // What follows needs about as long to reach the screen as this did, and can only be shown at a frame. Ending that
    // much and half a frame early spreads the error evenly around the set time.
    const Clock::Duration lead = std::min(*stimulus->shown - stimulus->marked, Frame) + Frame / 2;
    const Clock::Instant end = stimulus->shownUnpaused + Clock::FromSeconds(seconds);
    const auto left = [&] { return end - Unpaused(Clock::Now()); };
    while (IsPaused() || left() > lead) {
        if (onUpdate)
            onUpdate(static_cast<float>(Clock::ToSeconds(left())));
        co_await NextFrame();
    }
    if (onUpdate)
        onUpdate(0);
}

Routine StepTimer::Wait(float seconds)
{
    const Clock::Instant end = Unpaused(Clock::Now()) + Clock::FromSeconds(seconds);
    while (IsPaused() || Unpaused(Clock::Now()) < end)
        co_await NextFrame();
}

Clock::Instant StepTimer::Unpaused(Clock::Instant moment) const
{
    return std::min(moment, _pausedAt.value_or(moment)) - _pausedFor;
}

}
