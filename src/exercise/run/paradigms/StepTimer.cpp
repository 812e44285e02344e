#include "exercise/run/paradigms/StepTimer.h"

#include "host/app/Presentation.h"
#include "host/frames/FrameLoop.h"
#include "host/input/EventSystem.h"

namespace Quorvane::Veltaro {
namespace {

constexpr Clock::Duration Frame = std::chrono::microseconds(16'667);
constexpr size_t LatenciesKept = 7;
/// More than this is a stall, and says nothing about the next frame.
constexpr Clock::Duration LongestLatency = 3 * Frame;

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
    // Where one presentation follows another, the storing between them is part of the way to the screen.
    const Clock::Instant marked = _frameOfLastEnd == FrameLoop::FrameCount() ? FrameLoop::FrameStart() : Clock::Now();
    _stimulus = std::make_shared<Stimulus>();
    Presentation::WhenShown(_stimulus, [this, stimulus = _stimulus.get(), marked](Clock::Instant shown) {
        stimulus->shown = shown;
        stimulus->shownUnpaused = Unpaused(shown);
        _latencies.push_back(std::min(shown - marked, LongestLatency));
        if (_latencies.size() > LatenciesKept)
            _latencies.erase(_latencies.begin());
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

    // What follows needs time to reach the screen too, and can only be shown at a frame. Ending that much and half a
    // frame early spreads the error evenly around the set time.
    const Clock::Duration lead = UsualLatency() + Frame / 2;
    const Clock::Instant end = stimulus->shownUnpaused + Clock::FromSeconds(seconds);
    const auto left = [&] { return end - Unpaused(Clock::Now()); };
    while (IsPaused() || left() > lead) {
        if (onUpdate)
            onUpdate(static_cast<float>(Clock::ToSeconds(left())));
        co_await NextFrame();
    }
    _frameOfLastEnd = FrameLoop::FrameCount();
    if (onUpdate)
        onUpdate(0);
}

Routine StepTimer::Wait(float seconds)
{
    const Clock::Instant end = Unpaused(Clock::Now()) + Clock::FromSeconds(seconds);
    while (IsPaused() || Unpaused(Clock::Now()) < end)
        co_await NextFrame();
}

Clock::Duration StepTimer::UsualLatency() const
{
    std::vector<Clock::Duration> sorted = _latencies;
    std::ranges::sort(sorted);
    // The lower median, since a screen's first frame takes longest.
    return sorted[(sorted.size() - 1) / 2];
}

Clock::Instant StepTimer::Unpaused(Clock::Instant moment) const
{
    return std::min(moment, _pausedAt.value_or(moment)) - _pausedFor;
}

}
