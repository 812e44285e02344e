#pragma once

#include "rest/records/core/Record.h"

namespace Quorvane::Veltaro {

namespace Api {
VELTARO_RECORD(PauseTime, (Start, DateTimeOffset, Key("Start")), (End, DateTimeOffset, Key("End")))
}

/// The pauses taken in the running assignment. They are stored, so that a resume grants no new ones.
class Pauses {
public:
    static constexpr size_t MAX_PAUSE_AMOUNT = 2;

    bool CanPause() const { return _pauses.size() < MAX_PAUSE_AMOUNT; }
    void Add(DateTimeOffset start, DateTimeOffset end);
    void LoadFromJson();
    /// Leaves the stored copy alone.
    void Forget() { _pauses.clear(); }

private:
    std::vector<Api::PauseTime> _pauses;
};

}
