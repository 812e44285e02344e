#pragma once

#include "devtools/robot/driver/OutstandingWork.h"
#include "host/frames/Clock.h"

namespace Quorvane::Veltaro {

/// Ticks the app's frames on a clock that it steps by hand, so a stalled machine costs the app no time.
///
/// The clock stands still while the app has work outstanding. So, however fast it runs otherwise, no time-out of the
/// app expires early.
class Pacer {
public:
    static constexpr double FrameSeconds = 1.0 / 32;

    /// With a speed, the clock runs at most that many times as fast as real time, and in real time during outstanding
    /// work. Without one it runs as fast as frames can be ticked, and such work takes no time at all.
    Pacer(std::shared_ptr<ManualClock> clock, std::optional<double> speed);

    /// Steps the clock once, and ticks until the app has taken in whatever it was waiting for.
    void Frame(double seconds = FrameSeconds);
    /// Switch it off while a server holds a request back, and the app is to go on meanwhile.
    void SetWaitsForNetwork(bool waits) { _waitsForNetwork = waits; }

private:
    bool IsBusy() const;

    std::shared_ptr<ManualClock> _clock;
    std::optional<double> _speed;
    OutstandingWork _work;
    bool _waitsForNetwork = true;
};

}
