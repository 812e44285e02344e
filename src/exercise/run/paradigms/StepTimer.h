#pragma once

#include "host/core/Owner.h"
#include "host/frames/Routine.h"

#include <optional>
#include <vector>

namespace Quorvane::Veltaro {

/// The clock of a paradigm. Its waits stand still during a pause; its reaction time runs on.
class StepTimer {
public:
    bool IsPaused() const { return _pausedAt.has_value(); }
    void SetPaused(bool paused);

    /// What the scene holds now is the stimulus: times count from the moment at which it reaches the screen.
    void MarkStimulus();
    void ForgetStimulus() { _stimulus.reset(); }
    /// To the time stamp of the input that is being delivered, or else to now. Zero until a stimulus is on screen.
    Clock::Duration ReactionTime() const;
    /// The same to an input that came earlier.
    Clock::Duration ReactionTime(Clock::Instant input) const;

    /// Marks the stimulus, and ends when the scene must change for it to have been on screen that long. `onUpdate`
    /// gets the seconds that are left: once a frame, and 0 at the end.
    Routine Present(float seconds, std::function<void(float secondsLeft)> onUpdate = {});
    /// Counts from now.
    Routine Wait(float seconds);

private:
    struct Stimulus {
        std::optional<Clock::Instant> shown;
        /// The same moment, without the pauses before it.
        Clock::Instant shownUnpaused;
    };

    Clock::Duration UsualLatency() const;
    Clock::Instant Unpaused(Clock::Instant moment) const;

    std::shared_ptr<Stimulus> _stimulus;
    /// How long the last few stimuli took to reach the screen.
    std::vector<Clock::Duration> _latencies;
    long _frameOfLastEnd = -1;
    std::optional<Clock::Instant> _pausedAt;
    Clock::Duration _pausedFor{};
};

}
